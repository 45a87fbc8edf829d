// A label's face and colours as the core's layout gives them.
import { cssColour } from './twip_scale.js';

// The line height of both faces, in ems.
export const linePitch = 1.0;

export function applyFont(element, font, scale) {
  const size = scale.fontPx(font.points);
  const style = element.style;
  style.fontFamily = font.face === 'mincho' ? 'var(--mincho)' : 'var(--gothic)';
  style.fontSize = `${size}px`;
  style.lineHeight = `${size * linePitch}px`;
  style.fontStyle = font.italic ? 'italic' : 'normal';
  style.fontWeight = font.bold ? 'bold' : 'normal';
}

export function applyColours(element, { background, text }) {
  element.style.backgroundColor = cssColour(background);
  element.style.color = cssColour(text);
}
