#pragma once
// The ten panels of the status bar, with their fixed widths and alignments.
#include <QIcon>
#include <QWidget>

#include <array>

class QLabel;

namespace tavro {

class StatusPanels : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCount = 10;
    explicit StatusPanels(QWidget *parent = nullptr);
    QString text(int i) const;
    void setText(int i, const QString &text);
    // Panel 0 shows a picture instead of text.
    void setIcon(const QIcon &icon);
    int width(int i) const;

private:
    std::array<QLabel *, kCount> panels_{};
};

} // namespace tavro
