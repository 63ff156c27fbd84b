#include "jpegscan.h"

namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;

unsigned char At(QByteArrayView bytes, qsizetype pos)
{
    return static_cast<unsigned char>(bytes[pos]);
}

bool IsRestart(unsigned char marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

// Markers that stand alone, without a length: the restart markers and TEM.
bool StandsAlone(unsigned char marker)
{
    return IsRestart(marker) || marker == 0x01;
}

} // namespace

bool JpegScan::ReachesEnd(QByteArrayView bytes)
{
    if (bytes.size() < 2 || At(bytes, 0) != kMarker || At(bytes, 1) != kStartOfImage)
        return false;
    qsizetype pos = 2;
    while (pos < bytes.size()) {
        if (At(bytes, pos) != kMarker)
            return false;
        while (pos < bytes.size() && At(bytes, pos) == kMarker) // fill bytes
            ++pos;
        if (pos >= bytes.size())
            return false;
        const unsigned char marker = At(bytes, pos++);
        if (marker == kEndOfImage)
            return true;
        if (StandsAlone(marker))
            continue;
        if (pos + 2 > bytes.size())
            return false;
        const qsizetype length = (qsizetype(At(bytes, pos)) << 8) | At(bytes, pos + 1);
        if (length < 2 || pos + length > bytes.size())
            return false;
        pos += length;
        if (marker == kStartOfScan)
            pos = SkipScan(bytes, pos);
    }
    return false;
}

// In entropy-coded data a 0xFF byte is followed by 0x00 (a data byte) or by a
// restart marker; anything else is the marker after the scan.
qsizetype JpegScan::SkipScan(QByteArrayView bytes, qsizetype pos)
{
    while (pos + 1 < bytes.size()) {
        if (At(bytes, pos) == kMarker) {
            const unsigned char next = At(bytes, pos + 1);
            if (next != 0x00 && !IsRestart(next))
                return pos;
            pos += 2;
        } else {
            ++pos;
        }
    }
    return bytes.size();
}
