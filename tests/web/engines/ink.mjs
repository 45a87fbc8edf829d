// How heavy a label's text is drawn: the share of its ink box that its ink
// covers, read from a screenshot of the viewport. The text's colour and its
// background are the label's own; a pixel's coverage is how far it lies
// from the background towards the text colour.
export async function inkShare(page, selector) {
  const png = (await page.screenshot()).toString('base64');
  return page.evaluate(async (selector, png) => {
    const element = document.querySelector(selector);
    const style = getComputedStyle(element);
    const rgb = (colour) => colour.match(/\d+/g).slice(0, 3).map(Number);
    const text = rgb(style.color);
    const background = rgb(style.backgroundColor);
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    // The screenshot is in device pixels.
    const k = image.naturalWidth / innerWidth;
    const border = parseFloat(style.borderLeftWidth);
    const box = element.getBoundingClientRect();
    const left = Math.ceil((box.left + border) * k) + 1;
    const top = Math.ceil((box.top + border) * k) + 1;
    const width = Math.floor((box.width - 2 * border) * k) - 2;
    const height = Math.floor((box.height - 2 * border) * k) - 2;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    context.drawImage(image, -left, -top);
    const pixels = context.getImageData(0, 0, width, height).data;
    const channel = [0, 1, 2].reduce((best, c) =>
      (Math.abs(text[c] - background[c]) > Math.abs(text[best] - background[best]) ? c : best), 0);
    const span = text[channel] - background[channel];
    let ink = 0;
    let [x0, y0, x1, y1] = [width, height, -1, -1];
    for (let y = 0; y < height; ++y)
      for (let x = 0; x < width; ++x) {
        const coverage = Math.min(1, Math.max(0, (pixels[(y * width + x) * 4 + channel] - background[channel]) / span));
        if (coverage <= 0.02) continue;
        ink += coverage;
        x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y);
      }
    return ink / ((x1 - x0 + 1) * (y1 - y0 + 1));
  }, selector, png);
}
