"""A mail server for one conversation: mail_server.py FOLDER tls|plain

It makes itself a certificate, FOLDER/server.pem, and prints its port. Then it prints a line for each login and
each mail that reaches it, and ends when its caller hangs up. Only the password "secret" logs in.
"""
import asyncio
import email
import email.policy
import logging
import ssl
import subprocess
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

PATIENCE_SECONDS = 30


def make_tls(folder):
    certificate, key = f"{folder}/server.pem", f"{folder}/server.key"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-out", certificate, "-keyout", key],
        check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


def authenticate(_server, _session, _envelope, _mechanism, login):
    print("login", login.login.decode(), login.password.decode())
    return AuthResult(success=login.password == b"secret", handled=False)


class Handler:
    async def handle_DATA(self, _server, _session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        print("mail", envelope.mail_from, *envelope.rcpt_tos, mail["Subject"], repr(mail.get_body().get_content()))
        return "250 OK"


async def serve(folder, mode):
    tls = make_tls(folder)
    hung_up = asyncio.Event()

    class Conversation(SMTP):
        def connection_lost(self, error):
            hung_up.set()
            super().connection_lost(error)

        async def smtp_STARTTLS(self, arg):
            try:
                await super().smtp_STARTTLS(arg)
            except Exception:
                hung_up.set()

    # It would take a login and a mail in the clear: refusing that is the client's job.
    server = await asyncio.get_running_loop().create_server(
        lambda: Conversation(Handler(), hostname="test", tls_context=tls if mode == "tls" else None,
                             authenticator=authenticate, auth_require_tls=False),
        "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.wait_for(hung_up.wait(), PATIENCE_SECONDS)


sys.stdout.reconfigure(encoding="utf-8")
logging.disable()
warnings.simplefilter("ignore")
asyncio.run(serve(*sys.argv[1:]))
