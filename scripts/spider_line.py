#!/usr/bin/env python3
"""Finds a winning line for a Spider deal (one, two or four suits) by a bounded depth-first search
with the table fully known, and prints it in kavelund-play's move notation. Developer tool: the
lines it finds are kept as test data and replayed by the tests through the real engine.

    scripts/spider_line.py --play build/test/stage/kavelund-play --game 20 --number 7 [--nodes 300000]
"""
import argparse
import subprocess
import sys

SUITS_BY_GAME = {18: 1, 19: 2, 20: 4}


def rank(card):
    return (card - 1) % 13 + 1


def suit(card):
    return ((card - 1) % 52) // 13


def colour(card):
    return 0 if suit(card) < 2 else 1


def read_deal(play, game, number):
    out = subprocess.run([play, "deal", "--game", str(game), "--number", str(number)],
                         capture_output=True, text=True, check=True,
                         env={"QT_QPA_PLATFORM": "offscreen"}).stdout.split("\n")
    def pile(line):
        return [(int(line[k:k + 3]), line[k + 3] == "1") for k in range(0, len(line), 4)]
    stock = [c for c, _ in pile(out[0])]
    tableau = [pile(out[19 + i]) for i in range(10)]
    return stock, tableau


class Spider:
    def __init__(self, suits, stock, tableau):
        self.suits = suits
        self.stock = stock                       # bottom first; the deal takes from the end
        self.piles = [list(p) for p in tableau]  # (card, face up)
        self.home = 0

    def same_group(self, a, b):
        """b lies on a and both move as one."""
        if rank(a) != rank(b) + 1:
            return False
        if self.suits == 4:
            return suit(a) == suit(b)
        if self.suits == 2:
            return colour(a) == colour(b)
        return True

    def run_start(self, i):
        p = self.piles[i]
        k = len(p) - 1
        while k > 0 and p[k - 1][1] and self.same_group(p[k - 1][0], p[k][0]):
            k -= 1
        return k

    def key(self):
        return (len(self.stock), tuple(tuple(c for c, up in p) + (sum(1 for _, up in p if not up),)
                                       for p in sorted(self.piles, key=lambda p: [c for c, _ in p])))

    def turn_up(self, i):
        p = self.piles[i]
        if p and not p[-1][1]:
            p[-1] = (p[-1][0], True)

    def complete(self, i):
        p = self.piles[i]
        if len(p) < 13:
            return False
        top = p[-13:]
        if not all(up for _, up in top) or rank(top[-1][0]) != 1:
            return False
        for k in range(12):
            if not self.same_run(top[k][0], top[k + 1][0]):
                return False
        del p[-13:]
        self.home += 1
        return True

    def same_run(self, a, b):
        if rank(a) != rank(b) + 1:
            return False
        if self.suits == 4:
            return suit(a) == suit(b)
        if self.suits == 2:
            return colour(a) == colour(b)
        return True

    def moves(self):
        result = []
        empties = [j for j, p in enumerate(self.piles) if not p]
        for i, p in enumerate(self.piles):
            if not p:
                continue
            start = self.run_start(i)
            for k in range(start, len(p)):
                card = p[k][0]
                for j, q in enumerate(self.piles):
                    if j == i:
                        continue
                    if q:
                        if rank(q[-1][0]) != rank(card) + 1:
                            continue
                        score = 0
                        if self.same_group(q[-1][0], card):
                            score += 10
                        if k == start:
                            score += 3
                            if k > 0 and not p[k - 1][1]:
                                score += 6
                            if k == 0:
                                score += 4
                        elif self.same_group(p[k - 1][0], card):
                            score -= 8  # splitting a run to another pile of another suit
                        result.append((score, i, k, j))
                    elif j == empties[0] and k > 0:
                        score = -2 + (5 if k == start and not p[k - 1][1] else 0)
                        result.append((score, i, k, j))
        result.sort(key=lambda m: -m[0])
        if self.stock and not empties:
            result.append((-20, -1, 0, -1))
        return result

    def apply(self, move):
        _, i, k, j = move
        if i < 0:
            dealt = []
            for p in range(10):
                if not self.stock:
                    break
                self.piles[p].append((self.stock.pop(), True))
                dealt.append(p)
            for p in dealt:
                self.complete(p)
            return
        run = self.piles[i][k:]
        del self.piles[i][k:]
        self.piles[j].extend(run)
        self.complete(i)
        self.complete(j)
        for p in range(10):
            self.turn_up(p)

    def value(self):
        """How far the table is sorted: runs home, cards turned up, natural runs, empty piles."""
        v = 1000 * self.home
        for p in self.piles:
            if not p:
                v += 40
                continue
            for k, (card, up) in enumerate(p):
                if not up:
                    v -= 30
                elif k > 0 and p[k - 1][1]:
                    if self.same_group(p[k - 1][0], card):
                        v += 12
                    elif rank(p[k - 1][0]) == rank(card) + 1:
                        v += 4
        return v - 3 * len(self.stock)

    def copy(self):
        s = Spider(self.suits, list(self.stock), [])
        s.piles = [list(p) for p in self.piles]
        s.home = self.home
        return s


def text(game_state, move):
    _, i, k, j = move
    if i < 0:
        return "stock"
    return "%03d@Fila%02d->Fila%02d" % (game_state.piles[i][k][0], i + 1, j + 1)


def unwind(path):
    line = []
    while path:
        line.append(path[0])
        path = path[1]
    return line[::-1]


def solve(state, nodes, beam=8):
    """A beam over the stock's deals: between two deals a best-first search over the moves finds
    the most sorted tables; the best few are dealt and searched again. `nodes` bounds each search."""
    import heapq
    level = [(state, None)]
    while True:
        reached = {}
        for start, start_path in level:
            seen = {start.key()}
            heap = [(-start.value(), 0, start, start_path)]
            counter = 1
            budget = nodes
            while heap and budget > 0:
                _, _, s, path = heapq.heappop(heap)
                budget -= 1
                if all(s.piles) or not s.stock:
                    reached.setdefault(s.key(), (s.value(), s, path))
                for m in s.moves():
                    if m[1] < 0:
                        continue
                    t = s.copy()
                    move = text(s, m)
                    t.apply(m)
                    if t.home == 8:
                        return unwind((move, path))
                    key = t.key()
                    if key in seen:
                        continue
                    seen.add(key)
                    heapq.heappush(heap, (-(t.value() + m[0]), counter, t, (move, path)))
                    counter += 1
        best = sorted(reached.values(), key=lambda r: -r[0])
        level = []
        for _, s, path in best:
            if not s.stock:
                continue
            t = s.copy()
            t.apply((0, -1, 0, -1))
            if t.home == 8:
                return unwind(("stock", path))
            level.append((t, ("stock", path)))
            if len(level) >= beam:
                break
        if not level:
            return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--play", required=True)
    parser.add_argument("--game", type=int, required=True)
    parser.add_argument("--number", required=True)
    parser.add_argument("--nodes", type=int, default=3000)
    args = parser.parse_args()
    stock, tableau = read_deal(args.play, args.game, args.number)
    line = solve(Spider(SUITS_BY_GAME[args.game], stock, tableau), args.nodes)
    if line is None:
        print("no line found", file=sys.stderr)
        return 1
    print(";".join(line))
    return 0


if __name__ == "__main__":
    sys.exit(main())
