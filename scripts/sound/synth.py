"""The building blocks of the game's sounds. A sound is a numpy array of mono samples at RATE."""
import numpy as np

RATE = 32000
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
random = np.random.default_rng(7)


def seconds(length):
    return np.arange(round(length * RATE)) / RATE


def pitch(note):
    """The frequency of a note such as "A4", "F#3" or "Bb2"."""
    semitone = NOTE_NAMES[note[0]] + note.count("#") - note[1:].count("b") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def glide(start, end, length):
    """A frequency that slides evenly in pitch."""
    return start * (end / start) ** (seconds(length) / length)


def tone(frequency, length, harmonics=(1,)):
    """`frequency` is a number or one value a sample. Overtones too high for the sample rate are left out."""
    frequency = np.broadcast_to(frequency, seconds(length).shape)
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(level * np.sin(n * phase) * (n * frequency < RATE * 0.45) for n, level in enumerate(harmonics, 1))


def noise(length, low, high):
    """Noise between two frequencies, with soft edges. It loops without a seam."""
    spectrum = np.fft.rfft(random.standard_normal(len(seconds(length))))
    hertz = np.maximum(np.fft.rfftfreq(len(seconds(length)), 1 / RATE), 1)
    sound = np.fft.irfft(spectrum / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6)), len(seconds(length)))
    return sound / np.std(sound) / 3


def sweep(length, start, end):
    """Noise whose centre slides from one frequency to another: a whoosh."""
    progress = seconds(length) / length
    bands = np.linspace(0, 1, 7)
    centres = start * (end / start) ** bands
    return sum(noise(length, c * 0.7, c * 1.4) * np.exp(-(((progress - b) * 6) ** 2)) for b, c in zip(bands, centres))


def decay(sound, time, attack=0.002):
    """Rises in `attack` seconds, dies away with the time constant `time`, and ends in silence."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / attack, 1) * np.exp(-t / time) * np.minimum((t[-1] - t) / 0.015, 1)


def swell(sound, peak=0.4):
    progress = np.linspace(0, 1, len(sound))
    return sound * np.sin(np.pi * np.interp(progress, [0, peak, 1], [0, 0.5, 1])) ** 2


def mix(*parts):
    """Each part is a sound, or (start in seconds, sound)."""
    placed = [(round(p[0] * RATE), p[1]) if isinstance(p, tuple) else (0, p) for p in parts]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def room(sound, amount=0.25, length=0.5):
    """Adds a soft reverberation."""
    response = decay(noise(length, 250, 4500), length / 5, attack=0.012)
    size = len(sound) + len(response)
    wet = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response / np.linalg.norm(response), size), size)
    return mix(sound, amount * wet)


def bell(frequency, length=0.6):
    partials = ((1, 1, 4), (2.01, 0.35, 6), (3.02, 0.12, 9), (4.2, 0.08, 14))
    return sum(level * decay(tone(frequency * ratio, length), length / rate) for ratio, level, rate in partials)


def pluck(frequency, length=0.7):
    return sum(decay(tone(frequency * n, length), length / (3 + 2 * n), attack=0.004) / n**1.3 for n in range(1, 7))


def held(frequency, length, harmonics, attack, vibrato=0.004):
    t = seconds(length)
    wavering = frequency * (1 + vibrato * np.minimum(t / 0.4, 1) * np.sin(2 * np.pi * 5.2 * t))
    return tone(wavering, length, harmonics) * np.clip(np.minimum(t / attack, (t[-1] - t) / 0.09), 0, 1)


def flute(frequency, length):
    return held(frequency, length, (1, 0.28, 0.1, 0.03), 0.04)


def horn(frequency, length):
    return held(frequency, length, (0.8, 0.55, 0.4, 0.24, 0.14, 0.07, 0.03), 0.03, vibrato=0.003)


def strings(frequency, length):
    return sum(held(frequency * detune, length, (0.5, 0.24, 0.14, 0.07, 0.04), 0.25) for detune in (0.997, 1.003))


def bass(frequency, length):
    return decay(tone(frequency, length, (1, 0.55, 0.25, 0.1)), length * 0.6, attack=0.006)


def thump(start, end, length):
    return decay(tone(glide(start, end, length), length, (1, 0.3)), length / 3.5)


def arpeggio(instrument, notes, step, length):
    return mix(*((i * step, instrument(pitch(note), length)) for i, note in enumerate(notes.split())))
