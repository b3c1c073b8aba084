#pragma once
// Crossing between the document logic's 8-bit strings and Qt's: paths in the file
// system's encoding, texts (messages, captions) as UTF-8.
#include <QAction>
#include <QFile>
#include <QString>

#include <string>

namespace tavro {

inline QString qPath(const std::string &path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

inline std::string sPath(const QString &path)
{
    const QByteArray b = QFile::encodeName(path);
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

inline QString qText(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Names and captions from our tables, which are ASCII.
inline QString q(const char *s) { return QString::fromLatin1(s); }
inline QString q(const std::string &s) { return qText(s); }

// A "short|long" hint on an action or a control: the tool tip shows the short part, the
// status bar the long one; a hint without a bar is both.
template <class Target>
void setActionHint(Target *target, const QString &hint)
{
    const int bar = hint.indexOf(QLatin1Char('|'));
    target->setToolTip(bar < 0 ? hint : hint.left(bar));
    target->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

} // namespace tavro
