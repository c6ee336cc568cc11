/*
 * Renders the horizon panorama. The size, moment, chart settings and orientation come from the
 * options. The view is prepared, sized and painted on an image surface, and the image is written
 * to the file before the CSV row is printed.
 */
#include "batch/drawing/horizon_command.h"

#include "batch/drawing/batch_moment.h"
#include "batch/drawing/image_file.h"
#include "batch/drawing/zenith_command.h"
#include "sky/horizon/horizon_view.h"
#include "sky/horizon/paint_horizon.h"
#include "ui/image_surface.h"

#include <cmath>

namespace batch {

namespace {

constexpr int DefaultWidth = 1200;
constexpr int SmallestSize = 90;
constexpr int LargestSize = 8192;
// The window's picture: its design height over its design width.
constexpr double PictureAspect = 3600.0 / 11160.0;
constexpr double PictureMarginsTwips = 840;
constexpr double TwipsPerInch = 1440;

} // namespace

void RenderHorizon(const Arguments& args, const CommandContext& context, const std::string& path)
{
    const int width = args.WholeNumberOr("width", SmallestSize, LargestSize, DefaultWidth);
    // The default height follows the picture's aspect, and is never below 90: a width of 1200
    // gives round(1200 × 3600 / 11160) = 387 pixels.
    const int height = args.WholeNumberOr("height", SmallestSize, LargestSize,
                                          std::max(SmallestSize, int(std::lround(width * PictureAspect))));
    const sky::SkyMoment moment = BatchSkyMoment(args, context);
    sky::HorizonView view;
    SetUpSkyChart(view.sky, moment, args, context);
    // Without --orientation, the default is the PRIMEDIRECTION setting; a given value must lie in
    // 0–359.
    sky::SetOrientation(view, args.WholeNumberOr("orientation", 0, 359, view.sky.options.PRIMEDIRECTION));
    ui::ImageSurface surface(QSize(width, height));
    sky::PrepareHorizonView(view);
    const double dpi = surface.DpiX();
    // The picture's width in twips is the pixel width at the surface's dpi plus the margins. At 96
    // dpi, for example, 1200 pixels is 18000 twips, or 18840 with margins.
    sky::SizeHorizonView(view, width, height, width * TwipsPerInch / dpi + PictureMarginsTwips, dpi);
    sky::PaintHorizonView(surface, view);
    WriteImageFile(surface.Image(), path, args.Has("night-vision"));
    context.out << "file,width,height,orientation\n"
                << path << ',' << width << ',' << height << ',' << view.orientation << '\n';
}

} // namespace batch
