// TFirstFrameQuit: ends the program once its first frame is painted, for timing the start-up.
#pragma once

#include <QObject>

class TFirstFrameQuit : public QObject {
public:
    // Watches every event of the application it is made for, until the first paint.
    explicit TFirstFrameQuit(QObject* application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FPainted = false;
};
