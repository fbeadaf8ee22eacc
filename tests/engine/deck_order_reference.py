#!/usr/bin/env python3
"""Reference deck orders for deck_order_test.cpp, written apart from the C++ code so that the
golden table in the test does not come from the code it checks.

Usage: deck_order_reference.py NUMBER [CARDS [JOKERS [SHORT]]]
prints the deck order, one three-digit card code per line, front first (000 for a free slot).
"""
import sys

SUITS = [
    "004 002 003 001 004 002 001 003 001 002 004 003 003 002 001 004",
    "001 003 002 004 004 003 002 001 003 002 004 001 004 002 003 001",
    "002 004 003 001 003 004 001 002 004 003 001 002 003 002 004 001",
    "003 004 002 001 002 003 001 004 002 001 004 003 001 003 004 002",
    "004 002 003 001 001 003 004 002 003 001 002 004 002 004 003 001",
    "001 004 002 003 004 001 002 003 001 002 004 003 004 003 001 002",
    "002 001 003 004 003 001 002 004 002 003 004 001 002 001 003 004",
    "003 002 001 004 002 004 001 003 004 001 002 003 001 004 003 002",
    "004 003 001 002 001 002 003 004 001 003 004 002 002 004 003 001",
    "002 001 004 003 004 002 001 003 004 003 001 002 004 001 002 003",
    "003 001 004 002 001 002 004 003 002 004 003 001 003 001 004 002",
    "003 002 004 001 001 004 003 002 001 004 003 002 004 003 001 002",
    "002 003 004 001 004 001 003 002 001 003 002 004 002 004 003 001",
]
STEPS = [
    "025 018 013 022 021 020 015 015 019 020 011 030 012 025 035 041",
    "020 019 012 013 018 018 023 017 011 020 015 025 028 034 021 010",
    "030 021 019 019 013 022 020 018 025 031 014 010 040 032 010 015",
    "051 016 014 018 021 021 017 019 024 010 023 015 021 011 016 032",
    "018 019 019 023 013 016 015 020 012 015 019 025 030 024 026 010",
    "017 021 014 019 019 016 018 017 025 035 014 018 017 026 012 015",
    "048 016 013 014 019 020 020 016 015 026 032 024 030 015 012 011",
    "011 021 021 023 017 018 022 020 032 016 018 020 021 027 018 012",
    "022 016 013 013 019 017 022 013 030 015 021 023 023 014 011 012",
    "024 013 020 021 021 014 015 022 016 021 018 023 017 015 018 022",
]


def column(row_text, c):
    """Column c (1..16) of a table row: the three characters at 4(c-1)+1."""
    start = 4 * (c - 1)
    return int(row_text[start:start + 3])


def first_free(deck, start, forward):
    if forward:
        indexes = range(start, len(deck))
    else:
        indexes = range(min(start, len(deck) - 1), -1, -1)
    for i in indexes:
        if deck[i] == "000":
            return i
    for i in range(len(deck)):
        if deck[i] == "000":
            return i
    return -1


def wrap(p, n):
    if p >= n:
        p = p % n
    if p < 0:
        p = 0
    return p


def deck_order(number, cards=52, jokers=0, short=0):
    g = ("0" * 13 + number)[-13:]

    def digit(i):  # 1-based
        return int(g[i - 1])

    n = cards + jokers
    if cards <= 52:
        columns = 4
    elif cards in (104, 156, 208):
        columns = cards // 13
    else:
        return None  # not a deck size
    deck = ["000"] * max(n, 0)
    if n <= 0:
        return deck
    position = int(g[1] + g[5] + g[11])

    p = position
    for j in range(1, jokers + 1):
        p = wrap(p + column(STEPS[digit(1)], j), n)
        slot = first_free(deck, p, True)
        deck[slot] = "%03d" % (208 + j)

    ranks = ["%02d" % r for r in range(1, 14)]
    a, b, c = 1, 7, 13
    for r in range(1, 14):
        d = digit(r)
        forward = d == 0
        if r <= 10:
            x = g[:r - 1] + g[r + 3:]
        else:
            x = g[r - 9:r]  # 11: G[3..11], 12: G[4..12], 13: G[5..13]
        assert len(x) == 9
        suit_row = int(x) % 13
        i = int(g[a - 1] + g[b - 1] + g[c - 1]) % 13
        if i > len(ranks) - 1:
            i = len(ranks) - 1 if forward else 0
        rank = int(ranks.pop(i))
        a = a + 1 if a < 13 else 1
        b = b + 1 if b < 13 else 1
        c = c + 1 if c < 13 else 1
        position -= d
        for k in range(1, columns + 1):
            position = wrap(position + column(STEPS[d], k), n)
            suit = column(SUITS[suit_row], k)
            card = (suit - 1) * 13 + rank + 52 * ((k - 1) // 4)
            if deck[position] == "000":
                deck[position] = "%03d" % card
            else:
                position = first_free(deck, position, forward)
                if position >= 0:
                    deck[position] = "%03d" % card

    if short:
        gone = {2, 3, 4, 5, 6} | ({13} if short == 2 else set())
        deck = [t for t in deck
                if t == "000" or int(t) > 208 or (int(t) - 1) % 13 + 1 not in gone]
    return deck


if __name__ == "__main__":
    args = sys.argv[1:]
    number = args[0]
    cards = int(args[1]) if len(args) > 1 else 52
    jokers = int(args[2]) if len(args) > 2 else 0
    short = int(args[3]) if len(args) > 3 else 0
    order = deck_order(number, cards, jokers, short)
    if order is None:
        sys.exit("not a deck size: %d" % cards)
    print("\n".join(order))
