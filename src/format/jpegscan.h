#pragma once

#include <QByteArrayView>

// Walks the segments of a JPEG file to tell whether it is whole. A JPEG cut
// off (a copy that stopped early, a download broken off) still decodes, its
// missing part filled with grey, without any sign the program could see; its
// end is the sign: the file ends before its end-of-image marker.
class JpegScan
{
public:
    // True when the bytes start a JPEG and reach its end-of-image marker,
    // every segment whole on the way (what follows the marker does not count:
    // some cameras append data there).
    static bool ReachesEnd(QByteArrayView bytes);

private:
    // Past the entropy-coded data of a scan starting at `pos`: at the marker
    // that ends it, or at the end of the bytes.
    static qsizetype SkipScan(QByteArrayView bytes, qsizetype pos);
};
