#pragma once
// Writing a rendered picture to the file the command line names.
#include <QImage>

#include <string>

namespace batch {

enum class ImageFileKind { Png, Pdf };

// By the name's extension, .png or .pdf in any letter case; UsageError otherwise.
ImageFileKind ImageFileKindOf(const std::string& path);

// A PNG, or a one-page PDF of the picture's size at 96 dots per inch; with `nightVision` in the dim
// reds the windows show in night vision. UsageError when the file cannot be written.
void WriteImageFile(const QImage& image, const std::string& path, bool nightVision);

} // namespace batch
