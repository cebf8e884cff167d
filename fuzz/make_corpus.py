#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: valid messages, payloads, frame streams and
beacons as two copies of the game exchange them, and runs of the consumers' fuzzer that play a
race or a hand. Run from anywhere; it rewrites fuzz/corpus."""
import base64
import json
import os
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False).encode()


PAYLOADS = {
    "seedExchange": (0, {"seed": 18446744073709551615, "difficulty": "Hard", "layout": "Turtle",
                         "tileSet": "Legend Posters", "is3D": True, "isHardMode": False}),
    "soloSeed": (1, {"seed": 9007199254740993, "mode": "Classic", "difficulty": "Medium",
                     "firstSeat": 1}),
    "tileMatch": (2, {"tile1": {"x": 4, "y": 6, "z": 1}, "tile2": {"x": 10, "y": 2, "z": 0},
                      "comboCount": 3, "progress": 0.4375}),
    "powerUp": (3, {"type": "Tile Freeze"}),
    "progressSync": (4, {"progress": 0.5, "comboMultiplier": 1.5, "score": 1240}),
    "gameOver": (5, {"finalTime": 187, "finalScore": 4210}),
    "boardShuffle": (6, {"tiles": [{"x": 0, "y": 0, "z": 0, "val": "ov_animal_01"},
                                   {"x": 2, "y": 0, "z": 0, "val": "custom_pattern_07"}]}),
    "soloMove": (7, {"kind": "chow", "tiles": [3, 4]}),
}
EMPTY_KINDS = ["ready", "startRace", "quit", "rematch", "rematchAccept", "rematchDecline"]


def envelope(kind, payload=b""):
    return compact({"type": kind, "payload": base64.b64encode(payload).decode()})


def frame(kind, body=b""):
    return struct.pack(">I", len(body) + 1) + bytes([kind]) + body


def hello(peer, name, game="connect"):
    return compact({"service": "pelavo-duel", "peer": peer, "name": name, "game": game})


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    shutil.rmtree(CORPUS, ignore_errors=True)
    envelopes = []
    for kind, (selector, payload) in PAYLOADS.items():
        body = compact(payload)
        envelopes.append(envelope(kind, body))
        write("envelope", kind, envelopes[-1])
        write("payloads", kind, bytes([selector]) + body)
    for kind in EMPTY_KINDS:
        envelopes.append(envelope(kind))
        write("envelope", kind, envelopes[-1])

    inviter = "6b1f0c52-8d1e-4a57-9a51-0d2c7e4f1a23"
    invited = "f0e1d2c3-b4a5-4968-8776-655443322110"
    # The inviter's side of a whole session, and the invited side's, each in 16-byte pieces.
    outgoing = frame(1, hello(inviter, "studio ~ab12")) + frame(3) + frame(5)
    outgoing += b"".join(frame(6, e) for e in envelopes) + frame(7, envelopes[4])
    incoming = frame(2, hello(invited, "\u65e5\u672c ~0f9e")) + frame(5) + frame(6, envelopes[1])
    write("frames", "inviter", bytes([15]) + outgoing)
    write("frames", "invited", bytes([15]) + incoming)
    write("frames", "decline", bytes([0]) + frame(4))

    write("beacon", "connect", compact({"service": "pelavo-duel", "peer": inviter,
                                        "name": "studio ~ab12", "game": "connect",
                                        "port": 40123}))
    write("beacon", "solo-leaving", compact({"service": "pelavo-duel", "peer": invited,
                                             "name": "Mac ~0000", "game": "solo", "port": 1,
                                             "leaving": True}))
    write("beacon", "no-game", compact({"service": "pelavo-duel", "peer": "a", "name": "",
                                        "port": 65535}))

    # The consumers' runs: the fuzzer reads its choices from the end of the input, one byte for a
    # small range and more for a wider one, most significant first.
    for name, choices in CONSUMER_RUNS.items():
        write("consumers", name, consumed(choices))


def consumed(choices):
    """The bytes from which FuzzedDataProvider takes these (value, width) choices in order."""
    data = b""
    for value, width in choices:
        data = value.to_bytes(width, "little") + data
    return data


def one(*values):
    return [(v, 1) for v in values]


PEER_PLAYS = one(*[0] * 40)
# The table's first seat, the host's seed message, then each side's moves with the bot's rolls.
TABLE_MOVES = []
for _ in range(12):
    TABLE_MOVES += one(3) + [(1 << 62, 8), (1 << 61, 8)] + one(5) + [(1 << 62, 8), (1 << 61, 8)]
CONSUMER_RUNS = {
    # A flat Turtle, the peer playing on; hard mode lets the tiles fall.
    "connect-flat": one(1, 0, 0, 1, 0, 7) + PEER_PLAYS,
    "connect-flat-hard": one(1, 0, 1, 1, 0, 7) + PEER_PLAYS,
    # A stacked Turtle, the peer playing and waiting for its reshuffles and rescues.
    "connect-stacked": one(1, 1, 0, 1, 2, 9) + (one(0, 0, 0, 8) + [(1500, 2)]) * 12,
    # Shaped shuffles and matches between the peer's plays.
    "connect-shaped": one(1, 1, 0, 1, 0, 3) + one(0, 4, 1, 0, 3, 0, 0, 0, 4, 0) + PEER_PLAYS,
    # The guest table: the host's seed, its start, moves both ways, then the peer's rematch
    # messages after the hand.
    "table-guest": one(0, 0, 0, 1, 0) + one(2, 5, 0, 1) + [(0, 8)] + one(1) + TABLE_MOVES
    + one(8, 7, 8, 9, 6),
    # The host table: ready, moves both ways, a lost connection.
    "table-host": one(0, 1, 1, 2, 1) + one(0) + TABLE_MOVES + one(12),
}


if __name__ == "__main__":
    main()
