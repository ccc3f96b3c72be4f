// Program start shared by both labs: the command line, the application object and title, the window.
#include "LabMain.h"

#include "AfterFirstFrame.h"
#include "Autosave.h"
#include "BenchFileActions.h"
#include "ChildForm.h"
#include "LabLanguage.h"
#include "LabOptions.h"
#include "LanguageChoice.h"

#include "platform/Application.h"
#include "platform/Console.h"
#include "platform/FontFamilies.h"
#include "platform/PngFile.h"
#include "platform/Sound.h"
#include "platform/StateFolder.h"
#include "platform/Timers.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

void Print(FILE* stream, const QString& text) {
    PrintText(stream, text);
}

// The desktop's name of the program: its menu entry and icon are named after it.
QString LabId(TLab lab) {
    return lab == TLab::Solutions ? QStringLiteral(LABS_SOLUTION_ID) : QStringLiteral(LABS_MISCIBIL_ID);
}

// The program's icon in the sizes a window shows; the desktop's menu takes the larger ones installed.
QIcon LabIcon(TLab lab) {
    const QString id = LabId(lab);
    QIcon icon;
    // Read as PNG outright: QIcon::addFile would ask every image plugin what the file is.
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(
            QPixmap::fromImage(ReadPng(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(id))));
    return icon;
}

// For timing the start-up (benchmarks/): the moment the first frame is out, on the monotonic clock the
// benchmark starts the program by; what the program would do after it is no part of the start.
void ReportFirstFrameAndQuit() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first frame %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
    QCoreApplication::quit();
}

// What the command line asks for that needs no window: help, the version, a refusal.
int AnswerOnTerminal(int argc, char** argv, const QStringList& arguments, const QString& program,
                     TLabLanguage& language) {
    QCoreApplication core(argc, argv);
    language.Install();
    const TLabOptions options = ParseLabOptions(arguments);
    switch (options.Action) {
    case TLabOptions::TAction::Help:
        Print(stdout, LabHelp(program));
        return 0;
    case TLabOptions::TAction::Version:
        Print(stdout, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(LABS_VERSION)));
        return 0;
    case TLabOptions::TAction::Usage:
    case TLabOptions::TAction::Run:
        break;
    }
    Print(stderr, QStringLiteral("%1: %2\n").arg(program, options.Problem) + LabUsage(program));
    return 2;
}

} // namespace

int RunLab(int argc, char** argv, TLab lab, const std::function<TChildForm*()>& createForm) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = ProgramName(lab);
    const QString lang = LanguageChoice::AtStart(arguments);
    auto language = std::make_unique<TLabLanguage>(lang);
    if (!language->Known()) {
        Print(stderr, QStringLiteral("%1: δεν υπάρχει μετάφραση στη γλώσσα «%2» (υπάρχουν: el, en)\n")
                          .arg(program, lang));
        return 2;
    }
    // Answered before any display is opened, so they work on a bare terminal too.
    TLabOptions options = ParseLabOptions(arguments);
    if (options.Action != TLabOptions::TAction::Run)
        return AnswerOnTerminal(argc, argv, arguments, program, *language);

    const std::unique_ptr<QApplication> app = OpenApplication(
        argc, argv,
        language
            ->Translate(
                "LabMain",
                "%1: δεν βρέθηκε οθόνη για να ανοίξει το παράθυρο (δείτε το DISPLAY ή το WAYLAND_DISPLAY).")
            .arg(program));
    LanguageChoice::Use(std::move(language));
    // For checking an installation: where the two sounds and the sound channel are found, then quit.
    if (qEnvironmentVariableIsSet("LABS_SOUND_REPORT")) {
        const QString module = SoundChannelModule();
        for (const char* name : {"pourliq.wav", "poursol.wav"}) {
            const QString path = FindSoundFile(QString::fromLatin1(name));
            Print(stdout, QStringLiteral("%1: %2\n").arg(QLatin1String(name), path.isEmpty() ? "-" : path));
        }
        Print(stdout, QStringLiteral("channel: %1\n").arg(module.isEmpty() ? QStringLiteral("-") : module));
        return 0;
    }
    SetCurrentLab(lab);
    std::unique_ptr<TChildForm> form(createForm());
    // The title the task bar shows equals the window caption; the name the window system knows the
    // program by (X11's WM_CLASS, which the menu entry's StartupWMClass names) is its file name.
    QApplication::setApplicationName(program);
    QApplication::setApplicationDisplayName(form->windowTitle());
    QApplication::setDesktopFileName(LabId(lab));
    form->SetZoom(options.Zoom);
    if (qEnvironmentVariableIsSet("LABS_QUIT_AT_FIRST_FRAME"))
        AfterFirstFrame(app.get(), ReportFirstFrameAndQuit);
    // The title bar and the task bar take the icon a moment later; the window itself needs none of it.
    AfterFirstFrame(app.get(), [lab] { QApplication::setWindowIcon(LabIcon(lab)); });
    // A family of the readings that the machine lacks is named on standard error: after the first frame,
    // which shows no text and so sets up no font.
    AfterFirstFrame(app.get(), [faces = form->Setup().ReadingFaces] {
        for (const QString& face : faces)
            CheckFontFamily(face);
    });
    form->show();
    // Taken before the window writes its first bench there, so that the one kept from before is seen.
    auto* autosave = new TAutosave(*form, StateFolder(program), OwnTimers());
    // Its first write waits for the disk: when nothing is opened, after the first frame, before which
    // nothing can change (a file's or the offer's message box would let the first frame by unseen).
    const bool nothingOpened = options.File.isEmpty() && !autosave->Found();
    if (!options.File.isEmpty())
        form->FileActions()->OpenAndTell(options.File);
    else
        autosave->Offer();
    if (nothingOpened)
        AfterFirstFrame(app.get(), [&form, autosave] { form->KeepAutosave(autosave); });
    else
        form->KeepAutosave(autosave);
    const int code = app->exec();
    autosave->Close();
    return code;
}
