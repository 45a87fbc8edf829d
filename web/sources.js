// What the page gives the core: the local clock to the whole second and
// uniform random draws in [0, 1).

// Seconds since 1970 on the local clock: the wall clock shifted by the time
// zone in force at that moment.
export function localSeconds(epochMs = Date.now()) {
  const utcSeconds = Math.floor(epochMs / 1000);
  return utcSeconds - new Date(utcSeconds * 1000).getTimezoneOffset() * 60;
}

// 53 random bits from the browser's generator, which needs no seed.
export function randomDraw() {
  const words = new Uint32Array(2);
  crypto.getRandomValues(words);
  return (words[0] * 2 ** 21 + (words[1] >>> 11)) / 2 ** 53;
}

export function pageSources() {
  return {
    localSeconds: () => localSeconds(),
    reseed: () => {},
    random: randomDraw,
  };
}
