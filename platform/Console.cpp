// Text for the terminal: the locale's bytes on Linux; on Windows the console's own characters, or UTF-8
// where the output goes to a file or a pipe.
#include "Console.h"

#ifdef Q_OS_WIN
#include <windows.h>

namespace {

// The stream's handle; a program without one writes to its parent's console, attached at the first text.
HANDLE OutputHandle(std::FILE* stream) {
    const HANDLE own = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (own && own != INVALID_HANDLE_VALUE) return own;
    static const HANDLE parents =
        AttachConsole(ATTACH_PARENT_PROCESS)
            ? CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr)
            : INVALID_HANDLE_VALUE;
    return parents;
}

} // namespace

void PrintText(std::FILE* stream, const QString& text) {
    const HANDLE handle = OutputHandle(stream);
    if (handle == INVALID_HANDLE_VALUE) return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        const QByteArray bytes = text.toUtf8();
        WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
}
#else
void PrintText(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}
#endif
