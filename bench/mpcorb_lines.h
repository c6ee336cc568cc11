#pragma once
// Synthetic MPCORB.DAT lines for the import benchmarks: the published lines of (1) Ceres and (2)
// Pallas (epoch 2024 March 31), repeated with a new packed number, mean anomaly and name in each,
// so that every line is distinct and every column stays where the Minor Planet Center puts it.
#include <QByteArray>
#include <QTemporaryDir>

#include <cstdio>

namespace benchsupport {

inline const char* const MpcorbLines[] = {
    "00001    3.34  0.15 K243V 102.95074   73.36090   80.25352   10.58760  0.0790273  0.21412733   2.7670775  0 "
    "E2024-C06  7335 124 1801-2023 0.65 M-v 30k MPCLINUX   0000      (1) Ceres              20230618",
    "00002    4.12  0.15 K243V  83.32723  310.88725  172.91472   34.92284  0.2303399  0.21373952   2.7704235  0 "
    "E2024-DC2  8902 123 1804-2024 0.59 M-c 28k MPCLINUX   0000      (2) Pallas             20240223",
};

// The packed number of minor planet n: five digits below 100000, then a letter for the ten-thousands.
inline QByteArray PackedNumber(int n)
{
    char packed[8];
    if (n < 100000)
        std::snprintf(packed, sizeof packed, "%05d", n);
    else
        std::snprintf(packed, sizeof packed, "%c%04d", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"[n / 10000 - 10], n % 10000);
    return packed;
}

// `count` lines, CR LF ended, written to `name` in the folder; returns the file's path.
inline QString WriteMpcorbFile(const QTemporaryDir& folder, const QString& name, int count)
{
    const QString path = folder.filePath(name);
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    for (int n = 1; n <= count; ++n) {
        QByteArray line = MpcorbLines[n % 2];
        char anomaly[16];
        std::snprintf(anomaly, sizeof anomaly, "%9.5f", (n * 0.137) - 360 * static_cast<int>(n * 0.137 / 360));
        line.replace(0, 5, PackedNumber(n));
        line.replace(26, 9, anomaly);
        line.replace(166, 28, QByteArray("(" + QByteArray::number(n) + ") Synthetic").leftJustified(28, ' '));
        line += "\r\n";
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), file);
    }
    std::fclose(file);
    return path;
}

} // namespace benchsupport
