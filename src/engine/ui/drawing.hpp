#pragma once

namespace engine {

class Canvas;
class DrawList;

/// Draws the graphics in and below a canvas in tree order, and with them the renderers on the layer "UI".
void DrawCanvas(const Canvas& canvas, DrawList& list);

}  // namespace engine
