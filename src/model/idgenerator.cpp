#include "idgenerator.h"

namespace {

quint32 g_state = 1;

qint32 Scaled(int draw)
{
    const double scaled = draw / 32767.0 * 31000.0 + 0.0;
    return static_cast<qint32>(scaled); // truncation toward zero, 0..31000
}

} // namespace

void SeedIdGenerator(quint32 seed)
{
    g_state = seed;
}

int NextRandom15()
{
    // The classic linear congruential step; the upper bits have the longest period.
    g_state = g_state * 1103515245u + 12345u;
    return static_cast<int>((g_state >> 16) & 0x7fffu);
}

qint32 IdFromDraws(int r1, int r2)
{
    return Scaled(r1) * Scaled(r2); // at most 31000², well inside 32 bits
}

qint32 GenerateId()
{
    const int r1 = NextRandom15();
    const int r2 = NextRandom15();
    return IdFromDraws(r1, r2);
}

qint32 GenerateNonZeroId()
{
    qint32 id = GenerateId();
    while (id == 0)
        id = GenerateId();
    return id;
}

qint32 GenerateFreshId(QSet<qint32>& taken)
{
    qint32 id = GenerateNonZeroId();
    while (taken.contains(id))
        id = GenerateNonZeroId();
    taken.insert(id);
    return id;
}
