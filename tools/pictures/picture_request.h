// What a picture program is asked to draw, from its command line
// "OUTPUT.png [LANGUAGE] [WIDTHxHEIGHT]", and the offscreen screen it draws on.
#pragma once

#include "app/desktop/session_language.h"

#include <QFile>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

struct PictureRequest {
    QString language; // empty: English
    QSize screen{1024, 768};
    bool valid = false;
};

// LANGUAGE is one the program is translated into; WIDTHxHEIGHT a screen size.
inline PictureRequest pictureRequest(int argc, char* argv[])
{
    PictureRequest request;
    const QRegularExpression size(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$"));
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (const QRegularExpressionMatch match = size.match(argument); match.hasMatch())
            request.screen = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        else
            request.language = argument;
    }
    request.valid = argc >= 2 && argc <= 4
        && (request.language.isEmpty() || translatedLanguages().contains(request.language));
    return request;
}

// An offscreen platform with one screen of the size, described in a file of
// the folder.
inline QByteArray offscreenWithScreen(QSize screen, const QTemporaryDir& folder)
{
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral(R"({"screens": [{"name": "only", "x": 0, "y": 0, "width": %1,)"
                              R"( "height": %2, "primary": true}]})")
                   .arg(screen.width())
                   .arg(screen.height())
                   .toUtf8());
    return "offscreen:configfile=" + config.toLocal8Bit();
}
