// The game window's pointer and focus events as the core's inputs: a press
// on an element with its button (a tap or a pen is the left one), a click
// on a label button, and the focus moved onto an element by something other
// than the page (a screen reader).
import { buttons } from './interface.js';

// The DOM's buttons by the names the core gives them.
const buttonNames = { 0: 'left', 1: 'middle', 2: 'right' };

export function buttonOf(event) {
  return buttons[buttonNames[event.button]] ?? 0;
}

export function wireGameInput(game, { press, click, focusTaken }) {
  game.board.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch' && !event.isPrimary) return;
    // Off every element, the press is on the window's background.
    const element = game.elementOf(event.target) ?? game.background;
    // No text selection, no focus from the browser, no emulated mouse events:
    // the core says where the focus goes.
    event.preventDefault();
    press(element, buttonOf(event));
  });
  game.board.addEventListener('focusin', (event) => {
    if (game.focusing) return;
    const element = game.elementOf(event.target);
    if (element !== null) focusTaken(element);
  });
  // The board has no context menu: the right button is the game's.
  game.element.addEventListener('contextmenu', (event) => event.preventDefault());
  // A press beside a label button, on its press area, is the button's.
  for (const label of [game.label1, game.lblmoto]) {
    const element = game.elementOf(label);
    for (const node of [label, game.pressAreaOf(label)]) node.addEventListener('click', () => click(element));
  }
}
