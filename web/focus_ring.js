// The focus ring as the core's scene gives it: its outer edge and two solid
// bands inward, each in its own colour and at least a device pixel wide,
// every edge rounded to the device pixel grid as the desktop rounds it.
import { cssColour } from './twip_scale.js';

export class FocusRing {
  constructor() {
    this.element = document.createElement('div');
    this.element.className = 'focus-ring';
    this.element.setAttribute('aria-hidden', 'true');
    this.element.hidden = true;
    // The inner band, in the padding box of the outer one.
    this.inner = document.createElement('div');
    this.element.append(this.inner);
  }

  // Places the ring right after the node it lies over, or hides it.
  show(focus, after, scale) {
    const hidden = !focus.ringShown;
    if (this.element.hidden !== hidden) this.element.hidden = hidden;
    if (hidden) return;
    if (after.nextSibling !== this.element) after.after(this.element);
    const outer = scale.rect(focus);
    const pixel = 1 / scale.devicePixelRatio;
    const edgeAt = (inset, within) => innerEdge(within, scale.rect({
      left: focus.left + inset, top: focus.top + inset, width: focus.width - 2 * inset, height: focus.height - 2 * inset,
    }), pixel);
    const middle = edgeAt(focus.outerBand, outer);
    const inner = edgeAt(focus.outerBand + focus.innerBand, middle);
    setStyle(this.element, { ...box(outer), ...band(outer, middle, focus.outerColour) });
    setStyle(this.inner, { ...box({ ...middle, left: 0, top: 0 }), ...band(middle, inner, focus.innerColour) });
  }
}

// A band's inner edge: where the scene puts it, but at least a device pixel in.
function innerEdge(outer, wanted, pixel) {
  const left = Math.max(wanted.left, outer.left + pixel);
  const top = Math.max(wanted.top, outer.top + pixel);
  const right = Math.min(wanted.left + wanted.width, outer.left + outer.width - pixel);
  const bottom = Math.min(wanted.top + wanted.height, outer.top + outer.height - pixel);
  return { left, top, width: right - left, height: bottom - top };
}

function box({ left, top, width, height }) {
  return { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` };
}

function band(outer, inner, colour) {
  return {
    borderColor: cssColour(colour),
    borderLeftWidth: `${inner.left - outer.left}px`,
    borderTopWidth: `${inner.top - outer.top}px`,
    borderRightWidth: `${outer.left + outer.width - inner.left - inner.width}px`,
    borderBottomWidth: `${outer.top + outer.height - inner.top - inner.height}px`,
  };
}

function setStyle(node, values) {
  for (const [key, value] of Object.entries(values)) if (node.style[key] !== value) node.style[key] = value;
}
