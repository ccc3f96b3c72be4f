// TBenchView: the scroll box that shows a TBench in a window: it paints the controls' surfaces in stacking
// order with the focus rectangles over them, turns Qt's mouse, key and tooltip events into bench input,
// shows the pointer shape and grows its scroll range to the bench's content size.
#pragma once

#include <QScrollArea>

class TBench;
class BenchSurfaceWidget;

class TBenchView : public QScrollArea {
public:
    // The view owns the bench it shows.
    explicit TBenchView(QWidget* parent);
    ~TBenchView() override;

    TBench* Bench() const { return FBench; }
    // The widget that receives the mouse; its coordinates are the bench's content coordinates.
    QWidget* Surface() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    TBench* FBench;
    BenchSurfaceWidget* FSurface;
};
