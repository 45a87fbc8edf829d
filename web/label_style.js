// A label's face as the core's scene gives it.

// The line height of both faces, in ems.
export const linePitch = 1.0;

// A font with a line pitch of its own in twips (the instructions' lines, as
// on the desktop) keeps it; the others take the face's.
export function applyFont(element, font, scale) {
  const size = scale.fontPx(font.points);
  const style = element.style;
  style.fontFamily = font.face === 'mincho' ? 'var(--mincho)' : 'var(--gothic)';
  style.fontSize = `${size}px`;
  style.lineHeight = font.linePitch ? `${font.linePitch * scale.pixelsPerTwip}px` : `${size * linePitch}px`;
  style.fontStyle = font.italic ? 'italic' : 'normal';
  style.fontWeight = font.bold ? 'bold' : 'normal';
}
