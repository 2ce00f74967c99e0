// Writes every file of the data directory and checks the sprite sheets
// before they are saved.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace datagen {

class DataWriter {
  public:
    explicit DataWriter(QString outDir);

    // Writes all files; returns false if any write or check failed.
    bool writeAll();

    const QStringList& errors() const { return errors_; }
    int fileCount() const { return fileCount_; }

  private:
    struct PairRect {
        QRect image;
        QRect mask;
    };

    // The sheets, the logo and the backgrounds drawn for one device scale.
    void writePictures(int scale);
    void writeSpriteSheet(const QString& name, const QImage& sheet,
                          const std::vector<PairRect>& pairs, int scale);
    void writeBmp(const QString& name, const QImage& img, int scale);
    void writeJpeg(const QString& name, const QImage& img);
    void writeBytes(const QString& name, const QByteArray& bytes);
    QString path(const QString& name) const;

    QString outDir_;
    QStringList errors_;
    int fileCount_ = 0;
};

}  // namespace datagen
