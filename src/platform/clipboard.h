#pragma once
// The system clipboard's pictures, behind a seam so that tests can preset
// and read them.

#include <QImage>

namespace platform
{

class Clipboard
{
  public:
    virtual ~Clipboard() = default;
    // The picture the clipboard holds; null when it holds none.
    virtual QImage image() = 0;
    virtual void setImage(const QImage &image) = 0;
};

// The clipboard in use: the system's unless a test has put a double in place.
Clipboard &clipboard();
// Puts a clipboard in place; null brings back the system's.
void setClipboard(Clipboard *replacement);

} // namespace platform
