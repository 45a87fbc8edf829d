// Presses on the game window as the core's events: the mouse's left and
// right buttons on a card, a tap or a pen as a left press, clicks on the two
// label buttons, and the same from the keyboard.

// The card's mouse-down reports 1 for left, 2 for right, 4 for the middle.
export function buttonOf(event) {
  return { 0: 1, 2: 2, 1: 4 }[event.button] ?? 0;
}

export function wireGameInput(game, { cardPressed, label1Clicked, lblmotoClicked }) {
  game.board.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch' && !event.isPrimary) return;
    const card = event.target.closest('.card');
    if (!card || !game.board.contains(card)) return;
    // No text selection, no focus ring from the mouse, no emulated mouse events.
    event.preventDefault();
    cardPressed(Number(card.dataset.card), buttonOf(event));
  });
  // The board has no context menu: the right button is the game's.
  game.element.addEventListener('contextmenu', (event) => event.preventDefault());
  game.label1.addEventListener('click', label1Clicked);
  game.lblmoto.addEventListener('click', lblmotoClicked);
}
