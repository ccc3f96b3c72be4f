// TProbe: a bench control that writes every call the bench makes on it into a shared log, answers
// drag-over with a set answer, and can move with the left button and start a drag with the right one.
#pragma once

#include "platform/Bench.h"
#include "platform/GraphicControl.h"

#include <QStringList>

#include <functional>

class TProbe : public TGraphicControl {
public:
    // The log is not owned and must outlive the probe, as each logged call writes through the
    // pointer. Several probes can share one log, which then shows the order of calls between them.
    TProbe(TBench* bench, const QString& name, TRect bounds, QStringList* log)
        : TGraphicControl(bench), Name(name), FLog(log) {
        SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    }
    ~TProbe() override {
        if (Deleted) *Deleted = true;
    }

    QString Name;
    bool Accepts = false;
    bool DragsOnRightPress = true;
    bool MovesOnLeftPress = false;
    // Silences MouseMove only; a drag's "over move" lines are still logged.
    bool LogMoves = true;
    bool LogPositions = false;
    // Set to true by the destructor, so the flag must outlive the probe.
    bool* Deleted = nullptr;
    TColor Fill = clRed;
    int Paints = 0;
    std::function<void(TProbe&)> OnEndDrag;
    std::function<void(TProbe&)> OnMouseDown;
    std::function<void(TProbe&)> OnDblClick;
    std::function<void(TProbe&, TDragState)> OnDragOver;

    // A null control and one that is not a probe both give "none", as dynamic_cast yields null for
    // either.
    static QString NameOf(const TGraphicControl* c) {
        const auto* probe = dynamic_cast<const TProbe*>(c);
        return probe ? probe->Name : QStringLiteral("none");
    }

protected:
    void Paint() override {
        ++Paints;
        Canvas.Brush.Color = Fill;
        Canvas.FillRect(Rect(0, 0, Width(), Height()));
    }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
        Log(QStringLiteral("down %1%2")
                .arg(Button(button), shift.Double ? QStringLiteral(" double") : QString()),
            x, y);
        // Runs before the move and drag settings are read, so a handler can still change them for
        // this press.
        if (OnMouseDown) OnMouseDown(*this);
        if (button == TMouseButton::mbLeft && MovesOnLeftPress) {
            FMoving = true;
            FGrab = TPoint{x, y};
        }
        if (button == TMouseButton::mbRight && DragsOnRightPress) BeginDrag();
    }
    void MouseMove(TShiftState, int x, int y) override {
        if (LogMoves) Log(QStringLiteral("move"), x, y);
        // x and y count from the control's own corner, so the shift is their distance from the
        // grab point: with Left 10, grabbed at 3 and now at 8, Left becomes 15 and the pointer is
        // over the grab point again.
        if (FMoving) SetBounds(Left() + x - FGrab.x, Top() + y - FGrab.y, Width(), Height());
    }
    void MouseUp(TMouseButton button, TShiftState, int x, int y) override {
        Log(QStringLiteral("up %1").arg(Button(button)), x, y);
        if (FMoving && button == TMouseButton::mbLeft) {
            SetBounds(Left() + x - FGrab.x, Top() + y - FGrab.y, Width(), Height());
            FMoving = false;
        }
    }
    void DblClick() override {
        Log(QStringLiteral("dblclick"));
        if (OnDblClick) OnDblClick(*this);
    }
    bool DragOver(TGraphicControl* source, int x, int y, TDragState state) override {
        // Indexed by the value of TDragState, so the order must follow that enum.
        static const char* const states[] = {"enter", "leave", "move"};
        Log(QStringLiteral("over %1 %2").arg(QLatin1String(states[static_cast<int>(state)]), NameOf(source)),
            x, y);
        if (OnDragOver) OnDragOver(*this, state);
        // Read after the handler, which can therefore change the answer to this very call.
        return Accepts;
    }
    void DragDrop(TGraphicControl* source, int x, int y) override {
        Log(QStringLiteral("drop %1").arg(NameOf(source)), x, y);
    }
    void EndDrag(TGraphicControl* target, int x, int y) override {
        Log(QStringLiteral("end %1").arg(NameOf(target)), x, y);
        if (OnEndDrag) OnEndDrag(*this);
    }
    std::intptr_t WndProc(unsigned msg, std::intptr_t wParam, std::intptr_t lParam) override {
        Log(QStringLiteral("message %1").arg(msg));
        // The sum lets a caller see that both parameters arrived and that the result came back: 3
        // and 4 give 7.
        return wParam + lParam;
    }

private:
    static QString Button(TMouseButton b) {
        return b == TMouseButton::mbLeft    ? QStringLiteral("L")
               : b == TMouseButton::mbRight ? QStringLiteral("R")
                                            : QStringLiteral("M");
    }
    // Builds lines such as "a down L double @3,4". Calls without a position, such as dblclick,
    // show @0,0 when LogPositions is on.
    void Log(const QString& what, int x = 0, int y = 0) {
        QString line = Name + QLatin1Char(' ') + what;
        if (LogPositions) line += QStringLiteral(" @%1,%2").arg(x).arg(y);
        *FLog << line;
    }

    QStringList* FLog;
    bool FMoving = false;
    TPoint FGrab;
};
