#include "platform/graphics.h"

namespace vorna {

// Not built yet.
void InitGraph(int, int, std::string_view) {}
void CloseGraph() {}
int GetMaxX() { return 639; }
int GetMaxY() { return 479; }
void ClearDevice() {}
void SetColor(int) {}
int GetColor() { return 15; }
void SetFillStyle(int, int) {}
void Bar(int, int, int, int) {}
void FloodFill(int, int, int) {}
void PutPixel(int, int, int) {}
int GetPixel(int, int) { return 0; }
void Line(int, int, int, int) {}
void Circle(int, int, int) {}
void Ellipse(int, int, int, int, int, int) {}
void Rectangle(int, int, int, int) {}
unsigned ImageSize(int, int, int, int) { return 0; }
void GetImage(int, int, int, int, ImageBuffer&) {}
void PutImage(int, int, const ImageBuffer&, int) {}
void OutTextXY(int, int, std::string_view) {}

}  // namespace vorna
