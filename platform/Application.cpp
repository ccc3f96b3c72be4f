// The application object opened with a guard on Qt's fatal message that no platform plugin could start,
// and set to wake nothing at rest.
#include "Application.h"

#include "Console.h"

#include <QByteArray>
#include <QPixmapCache>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct THeldMessage {
    QtMsgType Type;
    QByteArray File, Function, Category;
    int Line;
    QString Text;
};

std::vector<THeldMessage> held;
QString noDisplaySentence;

// While the display opens, Qt's warnings ("could not connect to display") are kept; the fatal message
// that follows when no plugin can start is answered with our sentence.
void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        PrintText(stderr, noDisplaySentence);
        // Quick: the half-built application object cannot be torn down, and there is nothing to save.
        std::_Exit(1);
    }
    held.push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, const QString& noDisplay) {
    noDisplaySentence = noDisplay + QLatin1Char('\n');
    const QtMessageHandler previous = qInstallMessageHandler(HoldWhileOpening);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const THeldMessage& m : held) {
        const QMessageLogContext context(m.File.isEmpty() ? nullptr : m.File.constData(), m.Line,
                                         m.Function.isEmpty() ? nullptr : m.Function.constData(),
                                         m.Category.isEmpty() ? nullptr : m.Category.constData());
        previous(m.Type, context, m.Text);
    }
    held.clear();
    QuietAtRest();
    return app;
}

// Qt's pixmap cache flushes itself on a timer for as long as it holds a pixmap: 30 s after the first one
// goes in, then every 10 s, a quarter at a time, until it is empty, and again after the next one. What
// it would hold here is small and quick to draw again: the style's bevel of a tool button under the
// pointer (34 px), the window icon's pixmaps. With no room, nothing goes in and the timer never starts.
void QuietAtRest() {
    QPixmapCache::setCacheLimit(0);
}
