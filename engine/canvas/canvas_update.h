#pragma once

#include "engine/canvas/rect_transform.h"

namespace Engine {

/// The canvas's step of the tick: layout first, then meshes, each only where something has changed.
class CanvasUpdate {
public:
    /// The work of the last run.
    struct Stats {
        int nodes = 0;
        int layouts = 0;
        int meshes = 0;
    };

    /// The tick calls this; so may code that needs every size settled at once.
    static void Run();
    static const Stats& stats();

private:
    static void Visit(Transform& node, const Rect& parentRect, bool parentArranges);
};

}  // namespace Engine
