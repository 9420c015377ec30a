/*
 * Words the question about an account in use elsewhere, and puts such questions in a dialog whose
 * answer goes to XOLModel::quitCallback.
 */
#include "core/sign_in_again.h"

#include "core/model.h"
#include "widgets/alert_dialog.h"

namespace game {

std::string signedInElsewhereQuestion() {
    return "您的账号在别处登录了，如果不是您自己操作，请联系客服 " + model().serviceContact + "，是否要重新登录？";
}

void askToSignInAgain(const std::string& title, const std::string& question) {
    AlertDialog::startAlertDialog(AlertDialogKind::Question, question, &XOLModel::quitCallback)->setTitle(title);
}

}  // namespace game
