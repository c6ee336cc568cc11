/*
 * Supplies the standard graph layers as one shared instance, built on first use.
 */
#include "graph/run/graph_host.h"

#include "graph/run/standard_layers.h"

namespace graph {

GraphLayers& GraphHost::Layers()
{
    static StandardGraphLayers standard;
    return standard;
}

} // namespace graph
