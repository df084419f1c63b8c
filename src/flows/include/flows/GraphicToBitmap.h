// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The File menu's "Save Form Graphic to Bitmap (.bmp) File": the persistent
// drawing of the graphic area (never the pointer readout) written as a BMP
// file under a name and in a folder the user confirms. Unlike the data
// saves it asks for the name first, starts the folder dialog in the
// program's folder and leaves the last save folder alone.
#include <QString>
#include <string>

class QImage;

namespace quorvane {

class MainWindowAccess;

void SaveGraphicToBitmap(MainWindowAccess& window);

// The image as the bytes of a Windows bitmap file (24 bits a pixel).
std::string BitmapFileBytes(const QImage& image);

} // namespace quorvane
