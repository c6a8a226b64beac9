// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program does between making its application object and running
// its event loop, in one place for the program's entry and the start-up
// benchmark.

namespace menu
{

// What the program sets before its application object is made. The program
// has no OpenGL widgets, and says so: Qt then turns the camera's frames into
// pictures on the processor, about 1 ms for a 640 x 480 frame and 5 ms at
// 1920 x 1080, where the round trip through OpenGL it would otherwise make
// took 6 ms and 40 ms (with the display's software OpenGL), as long as the
// camera form's tick.
void beforeApplication();

// Names the application (its version is the entry's to give), sets the
// program's font, lists the forms and shows
// the main menu. The window icon, which the desktop also takes from the menu
// entry, is looked up once the menu has been painted, so the lookup in the
// icon theme never holds up the first sight of the menu.
void startProgram();

} // namespace menu
