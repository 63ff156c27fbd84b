#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// Picture files for the tests, made in memory.
namespace TestPictures {

inline QByteArray Encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A picture with detail in it, as a photo has: every save that encodes it
// again changes its bytes, and a cut through its file cuts through its data.
inline QImage Photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    return image;
}

// A colour JPEG of one colour, of any size and small in bytes: drawn from a
// picture of one bit a pixel, so that even 8000 × 6000 takes 6 MB to make
// (750 KB of JPEG), while decoding it whole would take 192 MB.
inline QByteArray FlatJpeg(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_Mono);
    image.setColorCount(2);
    image.setColor(0, colour);
    image.setColor(1, colour);
    image.fill(0);
    return Encoded(image, "JPG", 90);
}

// A small JPEG whose frame header claims `size`: a picture is refused by its
// header alone, before anything is decoded.
inline QByteArray JpegClaiming(QSize size)
{
    QByteArray bytes = FlatJpeg(QSize(16, 16), qRgb(200, 40, 40));
    const qsizetype frame = bytes.indexOf(QByteArrayView("\xFF\xC0", 2)); // baseline frame
    if (frame < 0)
        return {};
    bytes[frame + 5] = char(size.height() >> 8);
    bytes[frame + 6] = char(size.height() & 0xFF);
    bytes[frame + 7] = char(size.width() >> 8);
    bytes[frame + 8] = char(size.width() & 0xFF);
    return bytes;
}

} // namespace TestPictures
