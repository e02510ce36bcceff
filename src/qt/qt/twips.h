#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>

#include "controls/place.h"

namespace ledgerdesk::qt {

// The screen's logical resolution in dots per inch.
inline double ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
}

// Twips to screen pixels: 1440 twips to the inch at the screen's logical
// resolution.
inline int Pixels(int twips) { return qRound(twips * ScreenDpi() / 1440.0); }

// A place in twips as a rectangle of pixels, each edge rounded by itself so
// that widgets that meet in twips meet on the screen.
inline QRect PixelRect(const Place& place) {
  const int left = Pixels(place.left);
  const int top = Pixels(place.top);
  return {left, top, Pixels(place.Right()) - left, Pixels(place.Bottom()) - top};
}

inline QSize PixelSize(const InnerArea& area) { return {Pixels(area.width), Pixels(area.height)}; }

}  // namespace ledgerdesk::qt
