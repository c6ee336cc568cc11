/*
 * Looks up a constellation's abbreviation and full name by its three-letter upper-case key in a
 * fixed table. The key is first stripped of surrounding spaces, then compared with each row in
 * turn. An unknown key gives a default-constructed result. The returned views point into string
 * literals, so they stay valid for the whole run of the program.
 */
#include "sky/data/constellation_names.h"

#include <array>

namespace sky {
namespace {

// key is upper case and matched exactly. abbreviation keeps the mixed case used in display, such
// as "CVn".
struct Row {
    std::string_view key;
    std::string_view abbreviation;
    std::string_view name;
};

// Key, abbreviation and name of the 88 constellations (IAU); Serpens is one entry.
constexpr std::array<Row, 88> Rows{{
    {"AND", "And", "Andromeda"},
    {"ANT", "Ant", "Antlia"},
    {"APS", "Aps", "Apus"},
    {"AQR", "Aqr", "Aquarius"},
    {"AQL", "Aql", "Aquila"},
    {"ARA", "Ara", "Ara"},
    {"ARI", "Ari", "Aries"},
    {"AUR", "Aur", "Auriga"},
    {"BOO", "Boo", "Bootes"},
    {"CAE", "Cae", "Caelum"},
    {"CAM", "Cam", "Camelopardalis"},
    {"CNC", "Cnc", "Cancer"},
    {"CVN", "CVn", "Canes Venatici"},
    {"CMA", "CMa", "Canis Major"},
    {"CMI", "CMi", "Canis Minor"},
    {"CAP", "Cap", "Capricornus"},
    {"CAR", "Car", "Carina"},
    {"CAS", "Cas", "Cassiopeia"},
    {"CEN", "Cen", "Centaurus"},
    {"CEP", "Cep", "Cepheus"},
    {"CET", "Cet", "Cetus"},
    {"CHA", "Cha", "Chamaeleon"},
    {"CIR", "Cir", "Circinus"},
    {"COL", "Col", "Columba"},
    {"COM", "Com", "Coma Berenices"},
    {"CRA", "CrA", "Corona Australis"},
    {"CRB", "CrB", "Corona Borealis"},
    {"CRV", "Crv", "Corvus"},
    {"CRT", "Crt", "Crater"},
    {"CRU", "Cru", "Crux"},
    {"CYG", "Cyg", "Cygnus"},
    {"DEL", "Del", "Delphinus"},
    {"DOR", "Dor", "Doradus"},
    {"DRA", "Dra", "Draco"},
    {"EQU", "Equ", "Equuleus"},
    {"ERI", "Eri", "Eridanus"},
    {"FOR", "For", "Fornax"},
    {"GEM", "Gem", "Gemini"},
    {"GRU", "Gru", "Grus"},
    {"HER", "Her", "Hercules"},
    {"HOR", "Hor", "Horologium"},
    {"HYA", "Hya", "Hydra"},
    {"HYI", "Hyi", "Hydrus"},
    {"IND", "Ind", "Indus"},
    {"LAC", "Lac", "Lacerta"},
    {"LEO", "Leo", "Leo"},
    {"LMI", "LMi", "Leo Minor"},
    {"LEP", "Lep", "Lepus"},
    {"LIB", "Lib", "Libra"},
    {"LUP", "Lup", "Lupus"},
    {"LYN", "Lyn", "Lynx"},
    {"LYR", "Lyr", "Lyra"},
    {"MEN", "Men", "Mensa"},
    {"MIC", "Mic", "Microscopium"},
    {"MON", "Mon", "Monoceros"},
    {"MUS", "Mus", "Musca"},
    {"NOR", "Nor", "Norma"},
    {"OCT", "Oct", "Octans"},
    {"OPH", "Oph", "Ophiuchus"},
    {"ORI", "Ori", "Orion"},
    {"PAV", "Pav", "Pavo"},
    {"PEG", "Peg", "Pegasus"},
    {"PER", "Per", "Perseus"},
    {"PHE", "Phe", "Phoenix"},
    {"PIC", "Pic", "Pictor"},
    {"PSC", "Psc", "Pisces"},
    {"PSA", "PsA", "Piscis Austrinus"},
    {"PUP", "Pup", "Puppis"},
    {"PYX", "Pyx", "Pyxis"},
    {"RET", "Ret", "Reticulum"},
    {"SGE", "Sge", "Sagitta"},
    {"SGR", "Sgr", "Sagittarius"},
    {"SCO", "Sco", "Scorpius"},
    {"SCL", "Scl", "Sculptor"},
    {"SCT", "Sct", "Scutum"},
    {"SER", "Ser", "Serpens"},
    {"SEX", "Sex", "Sextans"},
    {"TAU", "Tau", "Taurus"},
    {"TEL", "Tel", "Telescopium"},
    {"TRI", "Tri", "Triangulum"},
    {"TRA", "TrA", "Triangulum Australe"},
    {"TUC", "Tuc", "Tucana"},
    {"UMA", "UMa", "Ursa Major"},
    {"UMI", "UMi", "Ursa Minor"},
    {"VEL", "Vel", "Vela"},
    {"VIR", "Vir", "Virgo"},
    {"VOL", "Vol", "Volans"},
    {"VUL", "Vul", "Vulpecula"},
}};

// Strips only space characters, not tabs. An all-space input becomes empty and matches no key.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

// Matching is case-sensitive: " AND " finds Andromeda, while "and" finds nothing.
ConstellationNames ConstellationName(std::string_view key)
{
    key = Trimmed(key);
    // A linear scan, since the rows are ordered by name rather than by key. The keys are unique,
    // so the first match is the only one.
    for (const Row& row : Rows)
        if (row.key == key)
            return {row.abbreviation, row.name};
    // A key not in the table gives the default-constructed names.
    return {};
}

} // namespace sky
