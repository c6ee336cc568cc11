/*
 * Returns one StandardGraphLayers, built on first use and shared by every GraphHost.
 */
#include "graph/graph_host.h"

#include "graph/standard_layers.h"

namespace graph {

GraphLayers& GraphHost::Layers()
{
    static StandardGraphLayers standard;
    return standard;
}

} // namespace graph
