#pragma once
// Windows that fit the screen they open on. A window laid out for a larger screen than the one it
// opens on is made as large as the screen's free area allows; a window of fixed size, whose
// controls stand where its layout put them, keeps that layout inside a scroll area instead of
// losing its lower or right part beyond the screen's edge, its row of buttons at the foot kept in
// sight below the scrolled part; either is then moved onto the screen.
// A window that fits is left as it is.
#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

namespace qn7::gui {

// The free area (without task bars) of the screen `window` opens on, or of the screen of the
// window it belongs to while it has none of its own.
QRect ScreenAreaFor(const QWidget* window);

// A screen area that ScreenAreaFor gives in place of the real one, for a program that runs on a
// virtual screen of arbitrary size; nullopt gives the real one again.
void SetScreenAreaOverride(std::optional<QRect> area);
// The frame FitToScreen and KeepOnScreen take for a window not yet framed, in place of their guess
// of borders and a title bar (a window manager whose frame is known, or a test's); nullopt gives
// the guess again. A window fitted and placed by the guess is fitted and placed again once its
// real frame is known.
void SetGuessedFrameOverride(std::optional<QMargins> frame);

// Fits the top-level window `window` to ScreenAreaFor(window), as the header says. Called as a
// window is shown; a window fitted once keeps its scroll area.
void FitToScreen(QWidget* window);

// Gives the window the outer rectangle `outer`, its frame included (a child window: its own); a
// top-level window not yet framed fills it until the window manager has framed it, and is then
// given it again by its real frame and fitted to the screen.
void SetFrameGeometry(QWidget* window, const QRect& outer);

// Moves the window, keeping its size, so that it stands whole within the screen it opens on (a
// top-level window, by its frame) or within its parent (a child window); where it is larger,
// its top-left corner stays in view.
void KeepOnScreen(QWidget* window);

// The frame around the top-level window: as the window manager drew it, or, while it has not yet,
// what one will likely add (borders and a title bar).
QMargins WindowFrame(const QWidget* window);

// The scroll area FitToScreen put around the window's controls; nullptr while it needed none.
QWidget* ScreenFitScrollArea(const QWidget* window);
// What the window's own controls stand on: the window, or the scroll area's content once fitted.
QWidget* ControlsParent(QWidget* window);

}  // namespace qn7::gui
