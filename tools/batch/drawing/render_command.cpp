/*
 * Dispatches the render command on its options: --view goes to the horizon or zenith painters,
 * --type "World map" goes to the world map, and any other type goes to the offscreen darkness
 * graph, whose frame image is written out. Each branch writes its own file and its own CSV row.
 */
#include "batch/drawing/render_command.h"

#include "batch/drawing/horizon_command.h"
#include "batch/drawing/image_file.h"
#include "batch/drawing/rendered_graph.h"
#include "batch/drawing/world_commands.h"
#include "batch/drawing/zenith_command.h"

namespace batch {

void RenderCommand(const Arguments& args, const CommandContext& context)
{
    const std::string path = args.Text("out");
    // The returned kind is discarded; the call runs here so the path is looked at before any
    // drawing starts.
    ImageFileKindOf(path);
    if (args.Has("view")) {
        EnsureGuiApplication();
        // Any --view other than horizon goes to RenderZenith, which refuses every value but
        // zenith.
        if (args.OptionalText("view") == "horizon")
            RenderHorizon(args, context, path);
        else
            RenderZenith(args, context, path);
        return;
    }
    if (args.OptionalText("type") == "World map") {
        const std::string programFolder = ProgramFolderOf(args, context);
        EnsureGuiApplication();
        RenderWorldMap(args, ReadSettings(programFolder), SiteRecord(args, context.executableFolder), programFolder,
                       path, context.out);
        return;
    }
    const auto graph = DrawGraphOfOptions("render", args, context);
    const QImage image = graph->FrameImage();
    WriteImageFile(image, path, args.Has("night-vision"));
    context.out << "file,width,height\n" << path << ',' << image.width() << ',' << image.height() << '\n';
}

} // namespace batch
