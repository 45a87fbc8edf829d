// One element of the core's scene on the page: its box, colours, caption,
// font and what assistive technology is told, each written again only when
// it differs from what the node shows.
import { place, cssColour } from './twip_scale.js';
import { applyFont } from './label_style.js';

// The ARIA role of each of the scene's roles; a text is read from an unseen
// copy of its name, as a plain node has no name of its own.
const ariaRoles = { none: null, button: 'button', text: null, clock: 'img', menuItem: 'menuitem' };

function setAttribute(node, name, value) {
  if (value === null || value === '') node.removeAttribute(name);
  else node.setAttribute(name, value);
}

// Writes what differs between `before` (undefined at first) and `e`, all but
// the box and the font, which hang on the scale.
export function showElement(node, before, e) {
  const changed = (key) => !before || before[key] !== e[key];
  if (changed('fill') || changed('filled')) node.style.backgroundColor = e.filled ? cssColour(e.fill) : '';
  if (changed('textColour')) node.style.color = cssColour(e.textColour);
  // The lines as the core broke them, one under the other; the node never
  // breaks one itself (see style.css).
  const text = e.lines.join('\n');
  if ((!before || before.lines.join('\n') !== text) && node.tagName !== 'CANVAS') {
    // A new text in the node's one text node, as each second of the time.
    const only = node.firstChild;
    if (only && only === node.lastChild && only.nodeType === Node.TEXT_NODE && text !== '') only.data = text;
    else node.textContent = text;
  }
  if (changed('drawn')) node.hidden = !e.drawn;
  if (changed('alignment')) node.style.textAlign = e.alignment === 'left' ? 'left' : 'center';
  if (changed('bordered')) node.classList.toggle('bordered', e.bordered);
  if (changed('bordered') || changed('borderColour')) node.style.borderColor = e.bordered ? cssColour(e.borderColour) : '';
  if (changed('role')) setAttribute(node, 'role', ariaRoles[e.role]);
  if (changed('inTree') || changed('role')) setAttribute(node, 'aria-hidden', e.inTree && e.role !== 'text' ? null : 'true');
  if (e.role === 'clock') {
    // The stopwatch is named by what it is; its label is the time.
    if (changed('name') || changed('role')) setAttribute(node, 'aria-roledescription', e.name);
    if (changed('value') || changed('role')) setAttribute(node, 'aria-label', e.value);
  } else if (e.role !== 'text' && (changed('name') || changed('role'))) {
    setAttribute(node, 'aria-label', e.role === 'none' ? null : e.name);
  }
  if (changed('description')) setAttribute(node, 'aria-description', e.description);
  // A control the page's own markup makes a button is in the Tab order
  // already; the others take the focus only as the core gives it.
  if (changed('focusable') && !(node instanceof HTMLButtonElement)) {
    if (e.focusable) node.tabIndex = -1;
    else node.removeAttribute('tabindex');
  }
}

// The box and the font at the window's scale.
export function placeElement(node, e, scale) {
  // The clock's canvas shows a square face pixel for pixel.
  place(node, e.kind === 'clockBox' ? scale.sizedRect(e) : scale.rect(e));
  if (e.kind !== 'shadow' && e.kind !== 'clockBox') applyFont(node, e, scale);
}

// Whether the box or the font differ, so that the element is placed again.
export function movedOrRestyled(before, e) {
  if (!before) return true;
  for (const key of ['left', 'top', 'width', 'height', 'face', 'points', 'italic', 'bold', 'linePitch', 'lineTop'])
    if (before[key] !== e[key]) return true;
  return false;
}
