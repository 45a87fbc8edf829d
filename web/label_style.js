// A label's face, and its lines' places, as the core's scene gives them.

export function applyFace(element, font, scale) {
  const style = element.style;
  style.fontFamily = font.face === 'mincho' ? 'var(--mincho)' : 'var(--gothic)';
  style.fontSize = `${scale.fontPx(font.points)}px`;
  style.fontStyle = font.italic ? 'italic' : 'normal';
  style.fontWeight = font.bold ? 'bold' : 'normal';
}

// One line box a pitch tall under the other, the first where the scene
// puts it inside the border.
export function applyFont(element, e, scale) {
  applyFace(element, e, scale);
  element.style.lineHeight = `${e.linePitch * scale.pixelsPerTwip}px`;
  element.style.paddingTop = `${scale.px(e.lineTop)}px`;
}
