#pragma once

#include <QSet>

// Record identifiers are drawn from a small pseudo-random generator of our own
// with the 15-bit range (0..32767) the identifier formula was made for; the C
// library's rand() has a different range on every system.

// Sets the generator's state; the document seeds it once with the current time.
void SeedIdGenerator(quint32 seed);

// The next value of the generator, 0..32767.
int NextRandom15();

// a × b with a and b each a draw scaled to 0..31000; 0 when either draw is 0 or 1.
qint32 GenerateId();

// GenerateId, drawn again while it yields 0: the project reader takes 0 for a
// missing record, so a record made by the user must never carry it.
qint32 GenerateNonZeroId();

// GenerateNonZeroId, drawn again while it yields one of `taken`; the
// identifier is added to `taken`. For records that are found by their
// identifier alone (journal sets), so that each one is found.
qint32 GenerateFreshId(QSet<qint32>& taken);

// The identifier made from two draws of the generator (the formula of GenerateId).
qint32 IdFromDraws(int r1, int r2);
