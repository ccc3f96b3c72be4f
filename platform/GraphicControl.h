// TGraphicControl: a windowless item on a bench, with bounds, stacking, hint, cursor, a retained drawing
// surface and the virtual mouse, drag-and-drop and message handlers the bench calls.
#pragma once

#include "Canvas.h"
#include "Types.h"

#include <QImage>
#include <QString>

#include <cstdint>

class TBench;

// What a screen reader is told of a control: its name, what it holds or shows, and whether it ignores the
// pointer now.
struct TAccessibleFacts {
    QString Name;
    QString Description;
    bool Busy = false;
};

class TGraphicControl {
public:
    // The bench is owner and parent: the new control stands on top of every control already there.
    explicit TGraphicControl(TBench* owner);
    virtual ~TGraphicControl();
    TGraphicControl(const TGraphicControl&) = delete;
    TGraphicControl& operator=(const TGraphicControl&) = delete;

    TBench* Bench() const { return FBench; }

    int Left() const { return FBounds.Left; }
    int Top() const { return FBounds.Top; }
    int Width() const { return FBounds.Width(); }
    int Height() const { return FBounds.Height(); }
    TRect BoundsRect() const { return FBounds; }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    // A change of size gives a fresh surface, which is painted again before it is next shown.
    void SetBounds(int left, int top, int width, int height);

    void BringToFront();
    void SendToBack();

    QString Hint() const { return FHint; }
    void SetHint(const QString& hint) { FHint = hint; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show) { FShowHint = show; }

    TCursor Cursor = TCursor::crDefault;

    // By default the hint names it, translated as its tooltip is, and nothing more is said.
    virtual TAccessibleFacts AccessibleFacts() const;
    // Tells a screen reader at once that a piece of the control's work (a transfer) started or ended;
    // what merely looks different is told from its repaints, at most twice a second.
    void WorkChanged();

    // Draws straight onto the retained surface: what is drawn is what the bench shows.
    TCanvas Canvas;
    // The surface (premultiplied), painted first if it is not up to date.
    const QImage& Surface();
    // Asks for Paint() before the surface is next shown. Repaint() runs it now if the control is in the
    // visible part of a bench on the screen, and otherwise leaves it until the control is next shown: a
    // frame nobody sees is not composed. Both start from a transparent surface, unless the control paints its
    // whole rectangle itself.
    void Invalidate();
    void Repaint();

    // For controls that cover every pixel of their rectangle in every paint (the composing items): the
    // surface is not cleared first, so that PresentFrame can tell what changed.
    void SetPaintsWholeRect(bool paintsWholeRect) { FPaintsWholeRect = paintsWholeRect; }
    // From Paint(): a frame of the control's size becomes the surface, and only the rows and columns
    // that differ from what the surface held are shown again.
    void PresentFrame(const QImage& frame);

    // A synchronous message: the handler runs before Perform returns.
    std::intptr_t Perform(unsigned msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);

    // Starts a pending drag of this control (see TBench); meant for a right-button press handler.
    void BeginDrag();
    bool Dragging() const;

protected:
    friend class TBench;

    virtual void Paint() {}
    // Pointer coordinates are relative to the control.
    virtual void MouseDown(TMouseButton, TShiftState, int /*x*/, int /*y*/) {}
    virtual void MouseMove(TShiftState, int /*x*/, int /*y*/) {}
    virtual void MouseUp(TMouseButton, TShiftState, int /*x*/, int /*y*/) {}
    virtual void DblClick() {}
    // Target role: answer whether the source would be taken. Controls without a handler refuse.
    virtual bool DragOver(TGraphicControl* /*source*/, int /*x*/, int /*y*/, TDragState) { return false; }
    virtual void DragDrop(TGraphicControl* /*source*/, int /*x*/, int /*y*/) {}
    // Source role, at the end of its own drag: the target that took it, or none.
    virtual void EndDrag(TGraphicControl* /*target*/, int /*x*/, int /*y*/) {}
    virtual std::intptr_t WndProc(unsigned /*msg*/, std::intptr_t /*wParam*/, std::intptr_t /*lParam*/) {
        return 0;
    }

private:
    void Changed(const TRect& local);
    // forScreen: the bench's own paint asks for the surface and shows all of it.
    void PaintSurface(bool forScreen);
    void ShowAgain(const TRect& local);

    // Set while Paint() runs: what it draws is shown by the paint in progress, not asked for again.
    bool FPainting = false;
    // Set while the bench's own paint has the surface painted; the paint shows whatever it draws.
    bool FPaintingForScreen = false;
    // Set when Paint() presented a frame and so told the bench itself what changed.
    bool FPresented = false;
    bool FPaintsWholeRect = false;

    TBench* FBench;
    TRect FBounds;
    QString FHint;
    bool FShowHint = false;
    QImage FSurface;
    bool FSurfaceValid = false;
};
