#include "graph/graph_host.h"

namespace graph {

GraphLayers& GraphHost::Layers()
{
    static GraphLayers none;
    return none;
}

} // namespace graph
