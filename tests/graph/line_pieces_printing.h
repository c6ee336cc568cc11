#pragma once
// Readable failure messages for day-line pieces.
#include "graph/day/line_pieces.h"

#include <ostream>
#include <vector>

namespace graph {

inline void PrintTo(const LinePiece& piece, std::ostream* out)
{
    *out << "[" << piece.start << ", " << piece.end << "]";
}

template <int Capacity>
std::vector<LinePiece> Filled(const LinePieces<Capacity>& pieces)
{
    return {pieces.begin(), pieces.end()};
}

} // namespace graph
