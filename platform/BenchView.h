// TBenchView: the scroll box that shows a TBench in a window: it paints the controls' surfaces in stacking
// order with the focus rectangles over them, turns Qt's mouse, key and tooltip events into bench input,
// shows the pointer shape and grows its scroll range to the bench's content size.
#pragma once

#include <QScrollArea>

#include <memory>

class TBench;
class TBenchAccessible;
class BenchSurfaceWidget;

class TBenchView : public QScrollArea {
public:
    // The view owns the bench it shows.
    explicit TBenchView(QWidget* parent);
    ~TBenchView() override;

    TBench* Bench() const { return FBench; }
    // The widget that receives the mouse; its coordinates are the bench's content coordinates times the
    // zoom.
    QWidget* Surface() const;

    // Whole steps of magnification: every bench pixel is shown as zoom by zoom screen pixels, and the
    // bench's visible part is the viewport divided by the zoom. The visible origin stays where it was.
    int Zoom() const;
    void SetZoom(int zoom);

    // The bench's own size. The scroll area's would measure the font, and so set up every font of the
    // system before the first frame, which shows no text.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void TellClientSize();

    TBench* FBench;
    BenchSurfaceWidget* FSurface;
    // How a screen reader sees the bench; gone before the surface and the bench.
    std::unique_ptr<TBenchAccessible> FAccessible;
};
