#include "program_pictures.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <functional>

namespace {

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "quintaroll-pictures: cannot write " << path << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // QGuiApplication must exist before painting text with QFont.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder that receives the pictures."), QStringLiteral("folder")});
    parser.process(app);
    const QString folder = parser.value(QStringLiteral("out"));
    // An empty value and a folder that cannot be created both end the run with the same message.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        QTextStream(stderr) << "quintaroll-pictures: --out <folder> is required\n";
        return 1;
    }

    const struct {
        const char* name;
        std::function<QImage(int)> draw;
        int largestScale;
    } pictures[] = {
        {"ImgQuintaroll", DrawTopBarLogo, 3},
        {"imgLogo128", DrawAboutLogo, 3},
        {"img_trustpilot", DrawReviewPicture, 2},
        {"ImgSchedina", DrawPlaySlip, 2},
    };
    bool ok = true;
    for (const auto& picture : pictures) {
        for (int scale = 1; scale <= picture.largestScale; ++scale) {
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
            // save runs before && ok, so after one failure the remaining pictures are still
            // written.
            ok = save(picture.draw(scale), folder + QLatin1Char('/') + QLatin1String(picture.name) + suffix + QStringLiteral(".png")) && ok;
        }
    }
    return ok ? 0 : 1;
}
