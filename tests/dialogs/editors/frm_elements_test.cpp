// The moving-object editor end to end: both styles of elements, dates typed as a calendar date or
// a Julian date, the checks, the new object dialog, and edits written at OK only.
#include "data/elements_file.h"
#include "dialogs/editors/frm_elements.h"
#include "dialogs/editors/frm_new_object.h"
#include "support/editor_answers.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The comet's perihelion date is a Julian date. JD 2446470.5 is the start of 9 February 1986, so
// 2446470.9 is shown as day 09.4 of month 02.
astro::OrbitalElements Comet()
{
    astro::OrbitalElements c;
    c.style = astro::CometStyle;
    c.name = "Halley";
    c.perihelionDate = 2446470.9;
    c.argumentOfPerihelion = 111.85;
    c.ascendingNode = 58.42;
    c.inclination = 162.24;
    c.perihelionDistance = 0.587;
    c.eccentricity = 0.967;
    c.absoluteMagnitude = 5.5f;
    c.magnitudeConstant = 4;
    return c;
}

// A minor planet uses an epoch, a mean anomaly and a semi-major axis instead of the comet's
// perihelion date and distance. Its magnitude constant here is negative.
astro::OrbitalElements MinorPlanet()
{
    astro::OrbitalElements m;
    m.style = astro::MinorPlanetStyle;
    m.name = "Vesta";
    m.epoch = 2460600.5;
    m.meanAnomaly = 20.9;
    m.argumentOfPerihelion = 151.5;
    m.ascendingNode = 103.7;
    m.inclination = 7.14;
    m.semiMajorAxis = 2.36;
    m.eccentricity = 0.089;
    m.absoluteMagnitude = 3.2f;
    m.magnitudeConstant = -0.12f;
    return m;
}

// Two Preferences are passed in. working chooses what opens, and dialog starts as a copy of
// working and receives the choice made at OK. The comet is record 1 and the minor planet record 2.
class MovingEditorTest : public testsupport::EditorTest {
protected:
    MovingEditorTest()
    {
        working.MOVING = QStringLiteral("Halley");
        working.PREFERCOMET = data::FlagOn;
        data::WriteOrbitalElements(folder.path(), Comet(), 1);
        data::WriteOrbitalElements(folder.path(), MinorPlanet(), 2);
        dialog = working;
    }

    // The julian flag switches the date between one Julian box and calendar boxes in
    // day-month-year order. The remaining rule value is passed as is.
    std::unique_ptr<frmElements> Open(bool julian = false)
    {
        const data::DateEntryRules rules{julian, data::DateOrder::DayMonthYear, 2026};
        auto editor = std::make_unique<frmElements>(folder.path(), working, dialog, rules);
        Show(*editor);
        return editor;
    }

    astro::OrbitalElements Stored(int record) const { return data::ReadOrbitalElements(folder.path(), record).value(); }

    data::Preferences working;
    data::Preferences dialog;
};

// Halley opens because of MOVING. Comet style shows perihelion labels and hides the mean anomaly
// box. Choosing Vesta switches to the epoch and semi-major-axis labels and shows the mean anomaly.
TEST_F(MovingEditorTest, EachStyleShowsItsOwnBoxes)
{
    auto editor = Open();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Moving object elements"));
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Halley"));
    EXPECT_EQ(editor->lblDate->text(), QStringLiteral("Perihelion Date    UT date "));
    EXPECT_EQ(editor->lblDistance->text(), QStringLiteral("Perihelion Distance"));
    EXPECT_EQ(editor->lblStyle->text(), QStringLiteral("Comet style"));
    EXPECT_TRUE(editor->txtMeanAnomaly->isHidden());
    EXPECT_EQ(editor->txtYear->text(), QStringLiteral("1986"));
    EXPECT_EQ(editor->txtMonth->text(), QStringLiteral("02"));
    EXPECT_EQ(editor->txtDay->text(), QStringLiteral("09.4"));
    EXPECT_EQ(editor->txtDistance->text(), QStringLiteral("0.587"));

    ClickEntry(editor->lbxNames, QStringLiteral("Vesta"));
    EXPECT_EQ(editor->lblDate->text(), QStringLiteral("Epoch of the Elements"));
    EXPECT_EQ(editor->lblDistance->text(), QStringLiteral("Semi-major Axis"));
    EXPECT_EQ(editor->lblStyle->text(), QStringLiteral("Minor Planet Style"));
    EXPECT_FALSE(editor->txtMeanAnomaly->isHidden());
    EXPECT_EQ(editor->txtMeanAnomaly->text(), QStringLiteral("20.9"));
    // A minor planet's slope below 0 is shown as it is.
    EXPECT_EQ(editor->txtMagnitudeConstant->text(), QStringLiteral("-0.12"));

    // A second editor in Julian mode shows the stored number unchanged.
    auto julian = Open(true);
    EXPECT_EQ(julian->lblDate->text(), QStringLiteral("Perihelion Date in Julian Days"));
    EXPECT_EQ(julian->txtJulianDate->text(), QStringLiteral("2446470.9"));
}

// A negative magnitude constant goes back to the file exactly as shown, never as -1.
TEST_F(MovingEditorTest, ANegativeMagnitudeConstantIsWrittenBackAsShown)
{
    working.CurrentMoving = QStringLiteral("Vesta");
    auto editor = Open();
    Type(editor->txtAbsoluteMagnitude, QStringLiteral("3.25"));
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{});
    const astro::OrbitalElements vesta = Stored(2);
    EXPECT_FLOAT_EQ(vesta.absoluteMagnitude, 3.25f);
    EXPECT_FLOAT_EQ(vesta.magnitudeConstant, -0.12f);
    EXPECT_DOUBLE_EQ(vesta.epoch, 2460600.5);
    EXPECT_EQ(dialog.CurrentMoving, QStringLiteral("Vesta"));
    EXPECT_TRUE(editor->ObjectChosen());

    // Blank boxes are stored as unknown: -100 and -1.
    auto again = Open();
    Type(again->txtAbsoluteMagnitude, QString());
    Type(again->txtMagnitudeConstant, QString());
    Click(again->cmdOK);
    EXPECT_FLOAT_EQ(Stored(2).absoluteMagnitude, -100.0f);
    EXPECT_FLOAT_EQ(Stored(2).magnitudeConstant, -1.0f);
    EXPECT_TRUE(Open()->txtMagnitudeConstant->text().isEmpty());
}

// Every check of the style runs at OK and each refusal is shown; nothing is written.
TEST_F(MovingEditorTest, OkShowsEveryRefusalOfTheStyle)
{
    auto editor = Open();
    Type(editor->txtInclination, QStringLiteral("200"));
    Type(editor->txtEccentricity, QStringLiteral("-0.1"));
    Type(editor->txtMonth, QStringLiteral("13"));
    TakeMessages();
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), (QStringList{" Not a valid date - Please re-enter ",
                                           "Inclination\nmust lie between -180 and +180 degrees",
                                           "Eccentricity\nmust be positive"}));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), editor->txtYear);
    EXPECT_DOUBLE_EQ(Stored(1).inclination, 162.24);

    // A far perihelion warns and is still written.
    Type(editor->txtMonth, QStringLiteral("2"));
    Type(editor->txtInclination, QStringLiteral("162.5"));
    Type(editor->txtEccentricity, QStringLiteral("0.97"));
    Type(editor->txtDistance, QStringLiteral("600"));
    TakeMessages();
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{"Perihelion outside Solar system ?"});
    EXPECT_DOUBLE_EQ(Stored(1).perihelionDistance, 600);
    EXPECT_DOUBLE_EQ(Stored(1).inclination, 162.5);
}

// Each value check of the minor-planet style, with the box's caption in its message.
TEST_F(MovingEditorTest, EachValueCheckNamesItsBox)
{
    working.CurrentMoving = QStringLiteral("Vesta");
    struct Case {
        QLineEdit* frmElements::*box;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {&frmElements::txtMeanAnomaly, "361", "Mean Anomaly\nmust lie between 0 and 360 degrees"},
        {&frmElements::txtArgumentOfPerihelion, "x", "Argument of Perihelion\nmust be a number"},
        {&frmElements::txtAscendingNode, "-1", "Ascending Node\nmust lie between 0 and 360 degrees"},
        {&frmElements::txtDistance, "0", "Semi-major Axis\nmust be positive"},
        {&frmElements::txtAbsoluteMagnitude, "30", "Absolute Magnitude\nmust lie between -20 and 30"},
        {&frmElements::txtMagnitudeConstant, "-1.5", "Magnitude Constant\nmust lie between -1 and 1"},
        {&frmElements::txtYear, "yr", "       Years \nmust be a number"},
    };
    const QByteArray before = folder.read(QStringLiteral("ELEMENTS.DAT"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto editor = Open();
        // (*editor).*c.box selects the named QLineEdit on this editor.
        Type((*editor).*c.box, QLatin1String(c.typed));
        TakeMessages();
        Click(editor->cmdOK);
        EXPECT_EQ(TakeMessages(), QStringList{QLatin1String(c.message)});
        EXPECT_TRUE(editor->isVisible());
    }
    EXPECT_EQ(folder.read(QStringLiteral("ELEMENTS.DAT")), before);
}

// Leaving a box checks it only while the object is changed.
TEST_F(MovingEditorTest, ABoxIsCheckedOnLeavingOnlyWhileChanged)
{
    auto editor = Open(true);
    Focus(editor->txtJulianDate);
    Focus(editor->txtInclination);
    EXPECT_EQ(TakeMessages(), QStringList{});
    Type(editor->txtJulianDate, QStringLiteral("1000"));
    Focus(editor->txtInclination);
    EXPECT_EQ(TakeMessages(),
              QStringList{"Perihelion Date in Julian Days\nmust lie between 2200000 and 2700000"});
    Type(editor->txtName, QStringLiteral("none"));
    Focus(editor->txtInclination);
    EXPECT_EQ(TakeMessages(), QStringList{"Please Check Name"});
}

// Another object, or a new one, replaces an unsaved edit only when the user agrees.
TEST_F(MovingEditorTest, AnUnsavedEditIsDroppedOnlyAfterAsking)
{
    auto editor = Open();
    Type(editor->txtInclination, QStringLiteral("150"));
    messages.AnswerNext(ui::MessageAnswer::Cancel);
    ClickEntry(editor->lbxNames, QStringLiteral("Vesta"));
    EXPECT_EQ(TakeMessages(), QStringList{"Abandon changes to current object ??"});
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Halley"));
    EXPECT_EQ(editor->txtInclination->text(), QStringLiteral("150"));

    ClickEntry(editor->lbxNames, QStringLiteral("Vesta"));
    EXPECT_EQ(TakeMessages(), QStringList{"Abandon changes to current object ??"});
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Vesta"));
    EXPECT_DOUBLE_EQ(Stored(1).inclination, 162.24);
}

// otherDialogs answers the frmNewObject dialog. With the fixture's PREFERCOMET set, the dialog
// opens with the comet option checked. The test switches it to minor planet, and the editor then
// moves focus to the year.
TEST_F(MovingEditorTest, ANewObjectTakesTheStyleChosenInTheNewObjectDialog)
{
    auto editor = Open();
    bool presetComet = false;
    otherDialogs = [&](QDialog& shown) {
        auto& newObject = dynamic_cast<frmNewObject&>(shown);
        EXPECT_EQ(newObject.windowTitle(), QStringLiteral("New moving object"));
        presetComet = newObject.optComet->isChecked();
        newObject.txtName->setText(QStringLiteral("Ceres"));
        newObject.optMinorPlanet->setChecked(true);
        return int(QDialog::Accepted);
    };
    Click(editor->cmdNew);
    EXPECT_TRUE(presetComet);
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Ceres"));
    EXPECT_EQ(editor->lblStyle->text(), QStringLiteral("Minor Planet Style"));
    EXPECT_EQ(QApplication::focusWidget(), editor->txtYear);
    const std::pair<QLineEdit* frmElements::*, const char*> values[] = {
        {&frmElements::txtYear, "2025"},          {&frmElements::txtMonth, "11"},
        {&frmElements::txtDay, "21"},             {&frmElements::txtMeanAnomaly, "231.5"},
        {&frmElements::txtArgumentOfPerihelion, "73.3"}, {&frmElements::txtAscendingNode, "80.25"},
        {&frmElements::txtInclination, "10.59"},  {&frmElements::txtEccentricity, "0.0796"},
        {&frmElements::txtDistance, "2.766"},     {&frmElements::txtAbsoluteMagnitude, "3.34"},
    };
    for (const auto& [box, text] : values)
        Type((*editor).*box, QLatin1String(text));
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{});
    const astro::OrbitalElements ceres = Stored(3);
    EXPECT_EQ(ceres.style, astro::MinorPlanetStyle);
    EXPECT_EQ(ceres.name, "Ceres");
    // The date 21 November 2025 at 0h is JD 2461000.5. A blank magnitude constant gives -1, and
    // the new object is appended as record 3.
    EXPECT_DOUBLE_EQ(ceres.epoch, 2461000.5);
    EXPECT_DOUBLE_EQ(ceres.semiMajorAxis, 2.766);
    EXPECT_FLOAT_EQ(ceres.magnitudeConstant, -1.0f);

    // Cancelling the dialog adds nothing.
    otherDialogs = [](QDialog&) { return int(QDialog::Rejected); };
    Click(editor->cmdNew);
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Ceres"));
}

// With MOVING naming no object, Delete starts disabled. After Vesta is deleted, its record 2 has a
// blank name and the editor shows Halley, the object that working.MOVING names when Delete is
// clicked.
TEST_F(MovingEditorTest, DeletingWithNothingChosenAsksForAnObject)
{
    working.MOVING = QStringLiteral("Nothing");
    auto editor = Open();
    EXPECT_FALSE(editor->cmdDelete->isEnabled());
    working.MOVING = QStringLiteral("Halley");
    ClickEntry(editor->lbxNames, QStringLiteral("Vesta"));
    Click(editor->cmdDelete);
    EXPECT_TRUE(Stored(2).name.empty());
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Halley"));
}

} // namespace
