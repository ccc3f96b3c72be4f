// The artwork generator: draws every picture and synthesises both sounds, checks them, and writes them
// into assets/; it can also draw a contact sheet and compare the pictures a program embeds with its own.
#include "Artwork.h"
#include "ContactSheet.h"
#include "ContentLayout.h"
#include "Palette.h"
#include "Sounds.h"
#include "WavFile.h"

#include "platform/PackedPicture.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <cmath>

namespace {

QTextStream& Err() {
    static QTextStream stream(stderr);
    return stream;
}

// The faults a picture must not have: colours off the palette, a bottom-left pixel that is not the
// transparent white, or contents that would be drawn where the picture is not white.
QStringList Faults(const TPicture& picture) {
    QStringList faults;
    if (!Palette::KeepsTo(picture.Image)) faults << picture.Name + ": a colour outside the sixteen";
    if ((picture.Image.pixel(0, picture.Image.height() - 1) | 0xFF000000u) != Palette::White)
        faults << picture.Name + ": the bottom-left pixel is not white";
    // A language's set has its contents where the first set has them.
    QString layoutName = picture.Name;
    layoutName.remove(QRegularExpression(QStringLiteral("_[a-z][a-z]$")));
    faults << ContentLayout::Collisions(layoutName, TSketch(picture.Image));
    return faults;
}

QStringList CatalogueFaults(const TPictures& pictures) {
    QStringList faults;
    QSet<QString> names;
    for (const TPicture& picture : pictures) {
        if (names.contains(picture.Name.toLower())) faults << picture.Name + ": named twice";
        names.insert(picture.Name.toLower());
        faults << Faults(picture);
    }
    return faults;
}

// The build lists the pictures one by one; a picture missing there would not be embedded.
QStringList ListingFaults(const QString& assetsDir, const TPictures& pictures) {
    QFile file(assetsDir + "/CMakeLists.txt");
    if (!file.open(QIODevice::ReadOnly)) return {"assets/CMakeLists.txt cannot be read"};
    const QString text = QString::fromUtf8(file.readAll());
    QSet<QString> listed;
    const QRegularExpression entry(QStringLiteral("pictures/([A-Za-z0-9_]+)\\.png"));
    for (auto it = entry.globalMatch(text); it.hasNext();)
        listed.insert(it.next().captured(1));
    QStringList faults;
    QSet<QString> drawn;
    for (const TPicture& picture : pictures) {
        drawn.insert(picture.Name);
        if (!listed.contains(picture.Name))
            faults << picture.Name + ".png is not listed in assets/CMakeLists.txt";
    }
    for (const QString& name : listed)
        if (!drawn.contains(name)) faults << name + ".png is listed in assets/CMakeLists.txt but not drawn";
    return faults;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        Err() << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

bool WritePictures(const QString& assetsDir, const TPictures& pictures) {
    QDir dir(assetsDir + "/pictures");
    if (!dir.mkpath(".")) return false;
    QSet<QString> written;
    for (const TPicture& picture : pictures) {
        const QString file = picture.Name + ".png";
        if (!picture.Image.convertToFormat(QImage::Format_RGB32).save(dir.filePath(file), "PNG")) {
            Err() << "cannot write " << dir.filePath(file) << "\n";
            return false;
        }
        written.insert(file);
    }
    // Regenerating must leave exactly the catalogue behind.
    for (const QString& stale : dir.entryList({"*.png"}, QDir::Files))
        if (!written.contains(stale)) dir.remove(stale);
    return true;
}

// How far the loop jumps where its end meets its start, against the largest step inside it.
void ReportLoop(const char* name, const std::vector<double>& s) {
    double largest = 0, sumSquares = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    for (double v : s)
        sumSquares += v * v;
    const double seam = std::abs(s.front() - s.back());
    const double rms = std::sqrt(sumSquares / double(s.size()));
    QTextStream(stdout) << name << ": " << s.size() << " samples, rms " << 20 * std::log10(rms)
                        << " dBFS, seam step " << seam << " (largest step " << largest << ")\n";
}

bool WriteIcons(const QString& assetsDir, const TPictures& icons) {
    QDir dir(assetsDir + "/icons/hicolor");
    for (const TPicture& icon : icons) {
        const QString path = dir.filePath(icon.Name + ".png");
        if (!QDir().mkpath(QFileInfo(path).path()) || !icon.Image.save(path, "PNG")) {
            Err() << "cannot write " << path << "\n";
            return false;
        }
    }
    return true;
}

bool WriteSounds(const QString& assetsDir) {
    QDir dir(assetsDir + "/sounds");
    if (!dir.mkpath(".")) return false;
    const std::vector<double> liquid = Sounds::PouringLiquid();
    const std::vector<double> solid = Sounds::PouringSolid();
    ReportLoop("pourliq.wav", liquid);
    ReportLoop("poursol.wav", solid);
    return WriteFile(dir.filePath("pourliq.wav"), WavFile::Mono16(liquid, Sounds::SampleRate)) &&
           WriteFile(dir.filePath("poursol.wav"), WavFile::Mono16(solid, Sounds::SampleRate));
}

// A picture as the build embeds it: packed, under its name in lower case; null when it is not there.
QImage EmbeddedPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return PackedPicture::Unpack(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()).copy();
}

QSet<QString> ResourceFiles(const QString& root) {
    QSet<QString> files;
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files.insert(it.next());
    return files;
}

// One file against its fresh drawing; a fault named when it is missing or different.
int Compare(const QString& path, const QImage& found, const QImage& drawn, QImage::Format format) {
    if (found.isNull()) {
        Err() << "missing: " << path << "\n";
        return 1;
    }
    if (found.convertToFormat(format) != drawn.convertToFormat(format)) {
        Err() << "different from a fresh drawing: " << path << "\n";
        return 1;
    }
    return 0;
}

int CompareSound(const QString& path, const std::vector<double>& samples) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Err() << "missing: " << path << "\n";
        return 1;
    }
    if (file.readAll() != WavFile::Mono16(samples, Sounds::SampleRate)) {
        Err() << "different from a fresh synthesis: " << path << "\n";
        return 1;
    }
    return 0;
}

// Writes nothing: compares with a fresh drawing what assets/ holds (every picture, every icon size and
// both sounds) and what this program embeds, as the labs do, through the assets library it links (the
// packed pictures, the icons of the sizes the build embeds); anything embedded that is not drawn is a
// fault too.
int Verify(const QString& assetsDir, const TPictures& pictures) {
    int faults = 0;
    QSet<QString> embedded = ResourceFiles(QStringLiteral(":/pictures"));
    for (const TPicture& picture : pictures) {
        const QString file = assetsDir + "/pictures/" + picture.Name + ".png";
        faults += Compare(file, QImage(file), picture.Image, QImage::Format_RGB32);
        const QString packed = ":/pictures/" + picture.Name.toLower() + ".pix";
        faults += Compare(packed, EmbeddedPicture(packed), picture.Image, QImage::Format_RGB32);
        embedded.remove(packed);
    }
    const TPictures icons = AppIcons();
    QSet<QString> embeddedIcons = ResourceFiles(QStringLiteral(":/icons"));
    for (const TPicture& icon : icons) {
        const QString file = assetsDir + "/icons/hicolor/" + icon.Name + ".png";
        faults += Compare(file, QImage(file), icon.Image, QImage::Format_ARGB32);
        const QString resource = ":/icons/" + icon.Name + ".png";
        if (embeddedIcons.remove(resource))
            faults += Compare(resource, QImage(resource), icon.Image, QImage::Format_ARGB32);
    }
    for (const QString& extra : embedded + embeddedIcons) {
        Err() << "embedded but not drawn: " << extra << "\n";
        ++faults;
    }
    faults += CompareSound(assetsDir + "/sounds/pourliq.wav", Sounds::PouringLiquid());
    faults += CompareSound(assetsDir + "/sounds/poursol.wav", Sounds::PouringSolid());
    QTextStream(stdout) << pictures.size() << " pictures, " << icons.size()
                        << " icons and 2 sounds checked in " << assetsDir << " and the embedded pictures and "
                        << ResourceFiles(QStringLiteral(":/icons")).size() << " icons with them: " << faults
                        << " faults\n";
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the labs' pictures and sounds into the assets folder.");
    parser.addHelpOption();
    const QCommandLineOption assetsOption("assets", "The assets folder to write.", "dir", LABS_ASSETS_DIR);
    const QCommandLineOption sheetOption("sheet", "Also write a contact sheet of every picture.", "png");
    const QCommandLineOption verifyOption(
        "verify", "Write nothing; compare the assets folder and the embedded pictures with a fresh drawing.");
    parser.addOptions({assetsOption, sheetOption, verifyOption});
    parser.process(app);

    const TPictures pictures = AllPictures();
    const QString assetsDir = parser.value(assetsOption);
    QStringList faults = CatalogueFaults(pictures);
    faults << ListingFaults(assetsDir, pictures);
    for (const QString& fault : faults)
        Err() << fault << "\n";

    if (parser.isSet(sheetOption) && !ContactSheet::Render(pictures).save(parser.value(sheetOption), "PNG")) {
        Err() << "cannot write the contact sheet\n";
        return 1;
    }
    if (parser.isSet(verifyOption)) return Verify(assetsDir, pictures) | (faults.isEmpty() ? 0 : 1);
    if (!faults.isEmpty()) return 1;
    const TPictures icons = AppIcons();
    if (!WritePictures(assetsDir, pictures) || !WriteIcons(assetsDir, icons) || !WriteSounds(assetsDir))
        return 1;
    QTextStream(stdout) << pictures.size() << " pictures, " << icons.size()
                        << " icons and 2 sounds written to " << assetsDir << "\n";
    return 0;
}
