"""Every sound effect, by file name."""
from synth import *


def crackle(length, count, low, high):
    starts = random.uniform(0, length, count)
    return mix(*((t, decay(noise(0.03, low, high), 0.006) * (1 - t / length)) for t in starts))


def shards(count, spread):
    return mix(*((random.uniform(0, spread), 0.35 * bell(random.uniform(2200, 5200), 0.22)) for _ in range(count)))


def boom(length):
    return mix(thump(150, 42, length * 0.7), 1.6 * decay(noise(length, 60, 1100), length / 4))


def looped(parts, length):
    """Whole numbers of cycles, so that the end meets the start."""
    t = seconds(length)
    return sum(level * np.sin(2 * np.pi * round(hertz * length) / length * t) for hertz, level in parts)


def effects():
    return {
        "ui/tap": mix(thump(760, 430, 0.07), 0.25 * decay(noise(0.03, 1500, 5000), 0.005)),
        "ui/open-chest": room(mix(thump(190, 80, 0.16), (0.05, 0.5 * swell(sweep(0.3, 500, 3500), 0.8)),
                                  (0.2, 0.5 * arpeggio(bell, "G5 B5 D6 G6 B6", 0.055, 0.7)))),
        "ui/collect": room(arpeggio(bell, "B5 E6 G#6", 0.06, 0.4), 0.15),
        "ui/upgrade": room(mix(0.35 * swell(sweep(0.3, 400, 4000), 0.85), (0.08, 0.6 * arpeggio(pluck, "C5 E5 G5", 0.07, 0.4)),
                               (0.29, bell(pitch("C6"), 0.8)))),
        "ui/win": room(mix(arpeggio(horn, "G4 C5 E5", 0.14, 0.16), (0.42, horn(pitch("G5"), 0.3)), (0.72, horn(pitch("E5"), 0.15)),
                           (0.87, 0.7 * arpeggio(horn, "C4 E5 G5 C6", 0, 0.9)), (0.87, thump(140, 55, 0.4)),
                           (0.95, 0.4 * arpeggio(bell, "C6 E6 G6 C7", 0.08, 0.7))), 0.3, 0.8),
        "ui/lose": room(mix(arpeggio(horn, "A4 G4 F4", 0.3, 0.33), (0.9, 0.7 * arpeggio(horn, "A2 C4 E4", 0, 1.1)), (0.9, boom(0.8))), 0.3, 0.8),
        "spells/thunderbolt-cast": swell(tone(glide(300, 1500, 0.2), 0.2, (1, 0.6, 0.5, 0.4)) * noise(0.2, 20, 300), 0.8),
        "spells/thunderbolt-hit": room(mix(1.5 * decay(noise(0.15, 1200, 9000), 0.03), crackle(0.22, 14, 1500, 8000), (0.02, 0.7 * boom(0.55)))),
        "spells/fireball-cast": mix(swell(sweep(0.36, 260, 1300), 0.3), 0.4 * crackle(0.3, 7, 1500, 5000)),
        "spells/fireball-hit": room(mix(boom(0.55), (0.05, 0.5 * crackle(0.4, 12, 1000, 4500))), 0.15),
        "spells/ice-block-cast": mix(0.5 * swell(sweep(0.4, 4500, 900), 0.7), 0.4 * arpeggio(bell, "E7 B6 G6", 0.07, 0.3)),
        "spells/ice-block-hit": room(mix(1.4 * thump(170, 50, 0.3), decay(noise(0.2, 1500, 8000), 0.04), shards(10, 0.22))),
        "spells/ice-bolt-cast": mix(0.6 * swell(sweep(0.17, 2200, 6000), 0.3), 0.5 * bell(pitch("A6"), 0.2)),
        "spells/ice-bolt-hit": mix(decay(noise(0.1, 2500, 9000), 0.02), shards(4, 0.07), 0.5 * thump(420, 200, 0.08)),
        "spells/magic-bolt-cast": room(decay(tone(glide(1400, 420, 0.18), 0.18, (1, 0.3, 0.15)), 0.07), 0.2, 0.25),
        "spells/magic-bolt-hit": mix(thump(520, 160, 0.12), 0.4 * bell(pitch("D6"), 0.22)),
        "spells/wind-cast": mix(swell(sweep(1.2, 300, 1400), 0.35), (0.2, 0.5 * swell(sweep(1.0, 1800, 600)))),
        "spells/wind-hit": swell(sweep(0.16, 900, 350), 0.25),
        "spells/katana-cast": room(mix(swell(sweep(0.2, 1200, 6500), 0.75), (0.14, 0.45 * bell(2960, 0.5)))),
        "spells/katana-hit": mix(swell(sweep(0.1, 6500, 1800), 0.2), 0.25 * bell(3520, 0.15), 0.4 * thump(300, 140, 0.07)),
        "spells/beam-charging": swell(tone(glide(160, 880, 0.55), 0.55, (1, 0.5, 0.3, 0.15)) * (1 + 0.3 * tone(glide(8, 30, 0.55), 0.55)), 0.88),
        "spells/beam-loop": looped(((220, 0.5), (223, 0.4), (440, 0.3), (447, 0.25), (661, 0.15), (1320, 0.05)), 1) + 0.25 * noise(1, 1500, 4000),
        "spells/beam-hit": decay(noise(0.14, 2000, 6500), 0.04, attack=0.01),
        "spells/log-loop": noise(1, 70, 420) * (1 + 0.6 * looped(((6, 1),), 1)) + 0.2 * noise(1, 600, 1600) * looped(((3, 1),), 1) ** 8,
        "spells/log-hit": mix(thump(240, 95, 0.14), 0.6 * decay(noise(0.08, 500, 2200), 0.018)),
    }
