# The pygame side of pygame_bench: the same scenes as the vemo side, each on pygame's
# fastest fair path, under the dummy video driver. Prints one line per scene: its name and
# the median CPU time of one frame (filling the screen, drawing the scene, flipping) in
# milliseconds.
#
#   /usr/bin/python3 scenes.py FONT FRAMES WIDTH HEIGHT
#
# The screen is what set_mode gives a pygame game (32-bit under the dummy driver, whatever
# depth is asked for); opaque images are made with convert(), images with alpha with
# convert_alpha(), batches are drawn with Surface.blits from a sequence built once, and an
# unchanging line is rendered once and only blitted.
import os
import sys
import time

os.environ["SDL_VIDEODRIVER"] = "dummy"
os.environ["PYGAME_HIDE_SUPPORT_PROMPT"] = "1"
import pygame

font_path, frames, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
LINE = "Sphinx of black quartz, judge my vow now"

pygame.display.init()
pygame.font.init()
screen = pygame.display.set_mode((width, height), 0, 16)


def pattern(w, h, opaque):
    """The vemo side's pattern: every channel varies; alpha too unless opaque."""
    pixels = bytearray(w * h * 4)
    i = 0
    for y in range(h):
        for x in range(w):
            pixels[i] = (x * 37) % 256
            pixels[i + 1] = (y * 53) % 256
            pixels[i + 2] = (x * y * 11) % 256
            pixels[i + 3] = 255 if opaque else ((x + y) * 29) % 256
            i += 4
    return pygame.image.frombuffer(bytes(pixels), (w, h), "RGBA")


font = pygame.font.Font(font_path, 12)
white = (255, 255, 255)
black = (0, 0, 0)

background = pattern(width, height, True).convert()
sheet = pattern(64, 64, True)
tiles = [sheet.subsurface(((i % 4) * 16, (i // 4) * 16, 16, 16)).convert() for i in range(16)]
tilemap = [(tiles[(x * 7 + y * 3) % 16], (x * 16, y * 16)) for y in range(height // 16) for x in range(width // 16)]
img32, img8 = pattern(32, 32, False).convert_alpha(), pattern(8, 8, False).convert_alpha()
sprites32 = [(img32, (i % (width - 32), (i * 7) % (height - 32))) for i in range(1, 2001)]
sprites8 = [(img8, (i % (width - 8), (i * 7) % (height - 8))) for i in range(1, 2001)]
prerendered = font.render(LINE, True, white)
lines = [(prerendered, (0, i % (height - 20))) for i in range(1, 101)]
few32 = sprites32[:200]
fewlines = lines[:50]
blit, blits, render = screen.blit, screen.blits, font.render


def empty():
    pass


def backdrop():
    blit(background, (0, 0))


def tilescene():
    blits(tilemap, False)


def line():
    blits(lines, False)


def texts():
    # A line of text from its characters to the pixels each time, as vemo's print does it.
    for i in range(1, 101):
        blit(render(LINE, True, white), (0, i % (height - 20)))


def images32():
    blits(sprites32, False)


def images8():
    blits(sprites8, False)


def mixed():
    blit(background, (0, 0))
    blits(few32, False)
    blits(fewlines, False)


SCENES = (("empty", empty), ("background", backdrop), ("tiles", tilescene), ("line", line), ("texts", texts),
          ("images32", images32), ("images8", images8), ("mixed", mixed))

fill, flip = screen.fill, pygame.display.flip
for name, scene in SCENES:
    times = []
    for f in range(frames + 2):
        t0 = time.process_time()
        fill(black)
        scene()
        flip()
        t1 = time.process_time()
        if f >= 2:  # the first frames warm the caches
            times.append(t1 - t0)
    times.sort()
    print(name, times[len(times) // 2] * 1000.0)
    sys.stdout.flush()
