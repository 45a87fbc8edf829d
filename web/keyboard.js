// The keyboard's keys in the core's terms, as on the desktop: Tab and
// Shift+Tab, the arrows, Home and End move the focus; Space or Enter
// presses, the menu key or Shift+F10 presses with the right button, Escape
// cancels and T says the time. What a key does on a window is the core's.

const keys = {
  Tab: 'tab', ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down', Home: 'home', End: 'end',
  ' ': 'press', Enter: 'press', ContextMenu: 'pressRight', Escape: 'cancel', t: 'time', T: 'time',
};

// The core's Key for a key pressed, or null for one it has none for.
export function keyOf(event) {
  if (event.altKey || event.ctrlKey || event.metaKey) return null;
  if (event.key === 'Tab' && event.shiftKey) return 'backTab';
  if (event.key === 'F10' && event.shiftKey) return 'pressRight';
  return keys[event.key] ?? null;
}
