object F_DacteConferencia: TF_DacteConferencia
  Caption = 'DACTE para Conferência'
  object Q_DacteConferencia: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_DocDacte: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ServicoDacte: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_DacteTransportador: TQuery
    DatabaseName = 'Data_Base'
  end
  object DacteConferencia: TQuickRep
    DataSet = Q_DacteConferencia
    ReportTitle = 'DACTE para Conferência'
    Page.LeftMargin = 10
    Page.RightMargin = 10
    Page.TopMargin = 10
    Page.BottomMargin = 10
    object ppHeaderBand1: TQRGroup
      Expression = 'ID_CTE'
      ForceNewPage = True
      Height = 112
      object ppImageDacte: TQRImage
        Left = 0
        Top = 0
        Width = 120
        Height = 56
      end
      object ppTitulo: TQRLabel
        Left = 130
        Top = 4
        Width = 460
        Height = 24
        Font.Size = 14
        Caption = 'DACTE para Conferência'
        Alignment = taCenter
        Font.Style = [fsBold]
      end
      object ppLabelPagina: TQRLabel
        Left = 600
        Top = 4
        Width = 118
        Height = 16
        Caption = '1/1'
        Alignment = taRightJustify
      end
      object ppEmpresa: TQRDBText
        Left = 130
        Top = 34
        Width = 360
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NOME_EMPRESA'
      end
      object ppCnpjEmpresa: TQRDBText
        Left = 600
        Top = 34
        Width = 118
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CNPJ_EMPRESA'
      end
      object ppRotuloCTe1: TQRLabel
        Left = 0
        Top = 62
        Width = 56
        Height = 16
        Caption = 'Número:'
        Font.Style = [fsBold]
      end
      object ppCTe1: TQRDBText
        Left = 58
        Top = 62
        Width = 80
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NUMERO_DOCUMENTO'
      end
      object ppRotuloCTe2: TQRLabel
        Left = 170
        Top = 62
        Width = 56
        Height = 16
        Caption = 'Série:'
        Font.Style = [fsBold]
      end
      object ppCTe2: TQRDBText
        Left = 228
        Top = 62
        Width = 40
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'SERIE'
      end
      object ppRotuloCTe3: TQRLabel
        Left = 260
        Top = 62
        Width = 56
        Height = 16
        Caption = 'Modelo:'
        Font.Style = [fsBold]
      end
      object ppCTe3: TQRDBText
        Left = 318
        Top = 62
        Width = 40
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'MODELO'
      end
      object ppRotuloCTe4: TQRLabel
        Left = 360
        Top = 62
        Width = 56
        Height = 16
        Caption = 'Emissão:'
        Font.Style = [fsBold]
      end
      object ppCTe4: TQRDBText
        Left = 418
        Top = 62
        Width = 140
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DATA_EMISSAO'
      end
      object ppRotuloCTe5: TQRLabel
        Left = 560
        Top = 62
        Width = 56
        Height = 16
        Caption = 'Situação:'
        Font.Style = [fsBold]
      end
      object ppCTe5: TQRDBText
        Left = 618
        Top = 62
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'SITUACAO_NOTA'
      end
      object ppRotuloCTe6: TQRLabel
        Left = 0
        Top = 80
        Width = 56
        Height = 16
        Caption = 'Chave:'
        Font.Style = [fsBold]
      end
      object ppCTe6: TQRDBText
        Left = 58
        Top = 80
        Width = 300
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CHAVE_ACESSO'
      end
      object ppRotuloCTe7: TQRLabel
        Left = 400
        Top = 80
        Width = 56
        Height = 16
        Caption = 'CFOP:'
        Font.Style = [fsBold]
      end
      object ppCTe7: TQRDBText
        Left = 458
        Top = 80
        Width = 40
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CFOP'
      end
      object ppRotuloCTe8: TQRLabel
        Left = 500
        Top = 80
        Width = 56
        Height = 16
        Caption = 'Natureza:'
        Font.Style = [fsBold]
      end
      object ppCTe8: TQRDBText
        Left = 558
        Top = 80
        Width = 160
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NATUREZA_OPERACAO'
      end
      object ppRotuloCTe9: TQRLabel
        Left = 0
        Top = 96
        Width = 56
        Height = 16
        Caption = 'Início:'
        Font.Style = [fsBold]
      end
      object ppCTe9: TQRDBText
        Left = 58
        Top = 96
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'ORIGEM_PRESTACAO'
      end
      object ppRotuloCTe10: TQRLabel
        Left = 360
        Top = 96
        Width = 56
        Height = 16
        Caption = 'Término:'
        Font.Style = [fsBold]
      end
      object ppCTe10: TQRDBText
        Left = 418
        Top = 96
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DESTINO_PRESTACAO'
      end
    end
    object ppDetailBand4: TQRBand
      BandType = rbDetail
      Height = 320
      object ppRotuloParte1: TQRLabel
        Left = 0
        Top = 0
        Width = 88
        Height = 16
        Caption = 'Remetente:'
        Font.Style = [fsBold]
      end
      object ppParte1: TQRDBText
        Left = 90
        Top = 0
        Width = 400
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'REMETENTE'
      end
      object ppParteCnpj1: TQRDBText
        Left = 560
        Top = 0
        Width = 158
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'REM_CNPJ_CPF'
      end
      object ppRotuloParte2: TQRLabel
        Left = 0
        Top = 20
        Width = 88
        Height = 16
        Caption = 'Destinatário:'
        Font.Style = [fsBold]
      end
      object ppParte2: TQRDBText
        Left = 90
        Top = 20
        Width = 400
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DESTINATARIO'
      end
      object ppParteCnpj2: TQRDBText
        Left = 560
        Top = 20
        Width = 158
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DEST_CNPJ_CPF'
      end
      object ppRotuloParte3: TQRLabel
        Left = 0
        Top = 40
        Width = 88
        Height = 16
        Caption = 'Tomador:'
        Font.Style = [fsBold]
      end
      object ppParte3: TQRDBText
        Left = 90
        Top = 40
        Width = 400
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'TOMADOR'
      end
      object ppParteCnpj3: TQRDBText
        Left = 560
        Top = 40
        Width = 158
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'TOMADOR_CNPJ'
      end
      object ppRotuloValor1: TQRLabel
        Left = 0
        Top = 60
        Width = 72
        Height = 16
        Caption = 'Base ICMS:'
        Font.Style = [fsBold]
      end
      object ppValor1: TQRDBText
        Left = 74
        Top = 60
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'ICMS_BASE_CALCULO'
        Alignment = taRightJustify
      end
      object ppRotuloValor2: TQRLabel
        Left = 180
        Top = 60
        Width = 72
        Height = 16
        Caption = 'Alíquota:'
        Font.Style = [fsBold]
      end
      object ppValor2: TQRDBText
        Left = 254
        Top = 60
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'ICMS_ALIQUOTA'
        Alignment = taRightJustify
      end
      object ppRotuloValor3: TQRLabel
        Left = 360
        Top = 60
        Width = 72
        Height = 16
        Caption = 'Redução:'
        Font.Style = [fsBold]
      end
      object ppValor3: TQRDBText
        Left = 434
        Top = 60
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'ICMS_ALIQUOTA_REDUCAO'
        Alignment = taRightJustify
      end
      object ppRotuloValor4: TQRLabel
        Left = 540
        Top = 60
        Width = 72
        Height = 16
        Caption = 'ICMS:'
        Font.Style = [fsBold]
      end
      object ppValor4: TQRDBText
        Left = 614
        Top = 60
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'ICMS_VALOR'
        Alignment = taRightJustify
      end
      object ppRotuloValor5: TQRLabel
        Left = 0
        Top = 82
        Width = 72
        Height = 16
        Caption = 'Carga:'
        Font.Style = [fsBold]
      end
      object ppValor5: TQRDBText
        Left = 74
        Top = 82
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'VALOR_TOTAL_CARGA'
        Alignment = taRightJustify
      end
      object ppRotuloValor6: TQRLabel
        Left = 180
        Top = 82
        Width = 72
        Height = 16
        Caption = 'Substituído:'
        Font.Style = [fsBold]
      end
      object ppValor6: TQRDBText
        Left = 254
        Top = 82
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CTESUB_VALOR_DOCUMENTO'
        Alignment = taRightJustify
      end
      object ppRotuloValor7: TQRLabel
        Left = 360
        Top = 82
        Width = 72
        Height = 16
        Caption = 'A Receber:'
        Font.Style = [fsBold]
      end
      object ppValor7: TQRDBText
        Left = 434
        Top = 82
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'VALOR_PRESTACAO_SERV_RECEBER'
        Alignment = taRightJustify
      end
      object ppRotuloValor8: TQRLabel
        Left = 540
        Top = 82
        Width = 72
        Height = 16
        Caption = 'Prestação:'
        Font.Style = [fsBold]
      end
      object ppValor8: TQRDBText
        Left = 614
        Top = 82
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'VALOR_PREST_SERVICO_TOTAL'
        Alignment = taRightJustify
      end
      object ppRotuloDado1: TQRLabel
        Left = 0
        Top = 104
        Width = 88
        Height = 16
        Caption = 'Endereço:'
        Font.Style = [fsBold]
      end
      object ppDado1: TQRDBText
        Left = 90
        Top = 104
        Width = 620
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'LOGRADOURO_EMPRESA'
      end
      object ppRotuloDado2: TQRLabel
        Left = 0
        Top = 122
        Width = 88
        Height = 16
        Caption = 'Fone:'
        Font.Style = [fsBold]
      end
      object ppDado2: TQRDBText
        Left = 90
        Top = 122
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'FONE_EMPRESA'
      end
      object ppRotuloDado3: TQRLabel
        Left = 360
        Top = 122
        Width = 100
        Height = 16
        Caption = 'CEP:'
        Font.Style = [fsBold]
      end
      object ppDado3: TQRDBText
        Left = 462
        Top = 122
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CEP_EMPRESA'
      end
      object ppRotuloDado4: TQRLabel
        Left = 0
        Top = 140
        Width = 88
        Height = 16
        Caption = 'Tipo:'
        Font.Style = [fsBold]
      end
      object ppDado4: TQRDBText
        Left = 90
        Top = 140
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DESCRICAO_TIPO_CTE'
      end
      object ppRotuloDado5: TQRLabel
        Left = 360
        Top = 140
        Width = 100
        Height = 16
        Caption = 'Serviço:'
        Font.Style = [fsBold]
      end
      object ppDado5: TQRDBText
        Left = 462
        Top = 140
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DESCRICAO_TIPO_SERVICO'
      end
      object ppRotuloDado6: TQRLabel
        Left = 0
        Top = 158
        Width = 88
        Height = 16
        Caption = 'Pagamento:'
        Font.Style = [fsBold]
      end
      object ppDado6: TQRDBText
        Left = 90
        Top = 158
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DESCRICAO_PAGAMENTO'
      end
      object ppRotuloDado7: TQRLabel
        Left = 360
        Top = 158
        Width = 100
        Height = 16
        Caption = 'Modo:'
        Font.Style = [fsBold]
      end
      object ppDado7: TQRDBText
        Left = 462
        Top = 158
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'MODO'
      end
      object ppRotuloDado8: TQRLabel
        Left = 0
        Top = 176
        Width = 88
        Height = 16
        Caption = 'Protocolo:'
        Font.Style = [fsBold]
      end
      object ppDado8: TQRDBText
        Left = 90
        Top = 176
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'PROTOCOLO'
      end
      object ppRotuloDado9: TQRLabel
        Left = 360
        Top = 176
        Width = 100
        Height = 16
        Caption = 'Cancelamento:'
        Font.Style = [fsBold]
      end
      object ppDado9: TQRDBText
        Left = 462
        Top = 176
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'PROTOCOLO_CANCELAMENTO'
      end
      object ppRotuloDado10: TQRLabel
        Left = 0
        Top = 194
        Width = 88
        Height = 16
        Caption = 'CST:'
        Font.Style = [fsBold]
      end
      object ppDado10: TQRDBText
        Left = 90
        Top = 194
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DESCRICAO_CST_ICMS'
      end
      object ppRotuloDado11: TQRLabel
        Left = 360
        Top = 194
        Width = 100
        Height = 16
        Caption = 'ICMS ST:'
        Font.Style = [fsBold]
      end
      object ppDado11: TQRDBText
        Left = 462
        Top = 194
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'VALOR_ICMS_ST'
      end
      object ppRotuloDado12: TQRLabel
        Left = 0
        Top = 212
        Width = 88
        Height = 16
        Caption = 'Lotação:'
        Font.Style = [fsBold]
      end
      object ppDado12: TQRDBText
        Left = 90
        Top = 212
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'MRODO_LOTACAO'
      end
      object ppRotuloDado13: TQRLabel
        Left = 360
        Top = 212
        Width = 100
        Height = 16
        Caption = 'Seguradora:'
        Font.Style = [fsBold]
      end
      object ppDado13: TQRDBText
        Left = 462
        Top = 212
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NOME_SEGURADORA'
      end
      object ppRotuloDado14: TQRLabel
        Left = 0
        Top = 230
        Width = 88
        Height = 16
        Caption = 'Responsável:'
        Font.Style = [fsBold]
      end
      object ppDado14: TQRDBText
        Left = 90
        Top = 230
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'RESPONSAVEL'
      end
      object ppRotuloDado15: TQRLabel
        Left = 360
        Top = 230
        Width = 100
        Height = 16
        Caption = 'Apólice:'
        Font.Style = [fsBold]
      end
      object ppDado15: TQRDBText
        Left = 462
        Top = 230
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NUMERO_APOLICE'
      end
      object ppRotuloDado16: TQRLabel
        Left = 0
        Top = 248
        Width = 88
        Height = 16
        Caption = 'Averbação:'
        Font.Style = [fsBold]
      end
      object ppDado16: TQRDBText
        Left = 90
        Top = 248
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NUMERO_AVERBACAO'
      end
      object ppRotuloDado17: TQRLabel
        Left = 360
        Top = 248
        Width = 100
        Height = 16
        Caption = 'Medida:'
        Font.Style = [fsBold]
      end
      object ppDado17: TQRDBText
        Left = 462
        Top = 248
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'TPMED'
      end
      object ppRotuloDado18: TQRLabel
        Left = 0
        Top = 266
        Width = 88
        Height = 16
        Caption = 'Quantidade:'
        Font.Style = [fsBold]
      end
      object ppDado18: TQRDBText
        Left = 90
        Top = 266
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'Q_CARGA'
      end
      object ppRotuloDado19: TQRLabel
        Left = 360
        Top = 266
        Width = 100
        Height = 16
        Caption = 'Pedágio:'
        Font.Style = [fsBold]
      end
      object ppDado19: TQRDBText
        Left = 462
        Top = 266
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CNPJ_FORNECEDOR'
      end
      object ppRotuloDado20: TQRLabel
        Left = 0
        Top = 284
        Width = 88
        Height = 16
        Caption = 'Comprovante:'
        Font.Style = [fsBold]
      end
      object ppDado20: TQRDBText
        Left = 90
        Top = 284
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NUMERO_COMPROVANTE'
      end
      object ppRotuloDado21: TQRLabel
        Left = 360
        Top = 284
        Width = 100
        Height = 16
        Caption = 'Pagador:'
        Font.Style = [fsBold]
      end
      object ppDado21: TQRDBText
        Left = 462
        Top = 284
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CNPJ_RESPONSAVEL'
      end
      object ppRotuloDado22: TQRLabel
        Left = 0
        Top = 302
        Width = 88
        Height = 16
        Caption = 'Motorista:'
        Font.Style = [fsBold]
      end
      object ppDado22: TQRDBText
        Left = 90
        Top = 302
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NOME_MOTORISTA'
      end
      object ppRotuloDado23: TQRLabel
        Left = 360
        Top = 302
        Width = 100
        Height = 16
        Caption = 'CPF:'
        Font.Style = [fsBold]
      end
      object ppDado23: TQRDBText
        Left = 462
        Top = 302
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CPF_MOTORISTA'
      end
    end
    object ppSubTransportador: TQRSubDetail
      object ppTransportador: TQuickRep
        DataSet = Q_DacteTransportador
        object ppTituloppTransportador: TQRBand
          BandType = rbTitle
          Height = 20
          object ppColunappTransportador1: TQRLabel
            Left = 0
            Top = 2
            Width = 80
            Height = 16
            Caption = 'Veículo'
            Font.Style = [fsBold]
          end
          object ppColunappTransportador2: TQRLabel
            Left = 90
            Top = 2
            Width = 120
            Height = 16
            Caption = 'Rodado'
            Font.Style = [fsBold]
          end
          object ppColunappTransportador3: TQRLabel
            Left = 220
            Top = 2
            Width = 90
            Height = 16
            Caption = 'Placa'
            Font.Style = [fsBold]
          end
          object ppColunappTransportador4: TQRLabel
            Left = 320
            Top = 2
            Width = 40
            Height = 16
            Caption = 'UF'
            Font.Style = [fsBold]
          end
          object ppColunappTransportador5: TQRLabel
            Left = 370
            Top = 2
            Width = 100
            Height = 16
            Caption = 'RNTRC'
            Font.Style = [fsBold]
          end
        end
        object ppDetailTransportador: TQRBand
          BandType = rbDetail
          Height = 18
          object ppVeiculo1: TQRDBText
            Left = 0
            Top = 1
            Width = 80
            Height = 16
            DataSet = Q_DacteTransportador
            DataField = 'TIPO_VEICULO'
          end
          object ppVeiculo2: TQRDBText
            Left = 90
            Top = 1
            Width = 120
            Height = 16
            DataSet = Q_DacteTransportador
            DataField = 'RODADO'
          end
          object ppVeiculo3: TQRDBText
            Left = 220
            Top = 1
            Width = 90
            Height = 16
            DataSet = Q_DacteTransportador
            DataField = 'PLACA'
          end
          object ppVeiculo4: TQRDBText
            Left = 320
            Top = 1
            Width = 40
            Height = 16
            DataSet = Q_DacteTransportador
            DataField = 'UF'
          end
          object ppVeiculo5: TQRDBText
            Left = 370
            Top = 1
            Width = 100
            Height = 16
            DataSet = Q_DacteTransportador
            DataField = 'RNTRC'
          end
        end
      end
    end
    object ppSubDocumentos: TQRSubDetail
      object ppDocumentos: TQuickRep
        DataSet = Q_DocDacte
        object ppTituloppDocumentos: TQRBand
          BandType = rbTitle
          Height = 20
          object ppColunappDocumentos1: TQRLabel
            Left = 0
            Top = 2
            Width = 300
            Height = 16
            Caption = 'Documentos Transportados'
            Font.Style = [fsBold]
          end
          object ppColunappDocumentos2: TQRLabel
            Left = 420
            Top = 2
            Width = 160
            Height = 16
            Caption = 'CNPJ Retirada'
            Font.Style = [fsBold]
          end
        end
        object ppDetailBand6: TQRBand
          BandType = rbDetail
          Height = 18
          object ppDBDocumentoDescricao: TQRDBText
            Left = 0
            Top = 1
            Width = 300
            Height = 16
            DataSet = Q_DocDacte
            DataField = 'DESC_NF'
          end
          object ppDBChave: TQRDBText
            Left = 0
            Top = 1
            Width = 418
            Height = 16
            DataSet = Q_DocDacte
            DataField = 'DESC_DOC_NFE'
          end
          object ppDBcpfEmitente: TQRDBText
            Left = 420
            Top = 1
            Width = 160
            Height = 16
            DataSet = Q_DocDacte
            DataField = 'RETIRADA_CNPJ'
          end
        end
      end
    end
    object ppSubServicos: TQRSubDetail
      object ppServicos: TQuickRep
        DataSet = Q_ServicoDacte
        object ppTituloppServicos: TQRBand
          BandType = rbTitle
          Height = 20
          object ppColunappServicos1: TQRLabel
            Left = 0
            Top = 2
            Width = 300
            Height = 16
            Caption = 'Componentes do Serviço'
            Font.Style = [fsBold]
          end
          object ppColunappServicos2: TQRLabel
            Left = 420
            Top = 2
            Width = 120
            Height = 16
            Caption = 'Valor'
            Font.Style = [fsBold]
          end
        end
        object ppDetailServico: TQRBand
          BandType = rbDetail
          Height = 18
          object ppServico1: TQRDBText
            Left = 0
            Top = 1
            Width = 300
            Height = 16
            DataSet = Q_ServicoDacte
            DataField = 'DESCRICAO_TIPO_DESPESA'
          end
          object ppServico2: TQRDBText
            Left = 420
            Top = 1
            Width = 120
            Height = 16
            DataSet = Q_ServicoDacte
            DataField = 'VALOR'
          end
        end
      end
    end
    object ppFooterBand: TQRBand
      BandType = rbPageFooter
      Height = 20
      object ppPagina: TQRSysData
        Left = 600
        Top = 2
        Width = 118
        Height = 16
        Alignment = taRightJustify
        Data = qrsPageNumber
      end
    end
  end
  object ppRCT: TQuickRep
    DataSet = Q_DacteConferencia
    ReportTitle = 'Conhecimento Manual para Conferência'
    Page.LeftMargin = 10
    Page.RightMargin = 10
    Page.TopMargin = 10
    Page.BottomMargin = 10
    object ppHeaderBand7: TQRGroup
      Expression = 'ID_CTE'
      ForceNewPage = True
      Height = 112
      object ppImage4: TQRImage
        Left = 0
        Top = 0
        Width = 120
        Height = 56
      end
      object ppTituloRCT: TQRLabel
        Left = 130
        Top = 4
        Width = 460
        Height = 24
        Font.Size = 14
        Caption = 'Conhecimento Manual para Conferência'
        Alignment = taCenter
        Font.Style = [fsBold]
      end
      object ppLabelPaginaRCT: TQRLabel
        Left = 600
        Top = 4
        Width = 118
        Height = 16
        Caption = '1/1'
        Alignment = taRightJustify
      end
      object ppEmpresaRCT: TQRDBText
        Left = 130
        Top = 34
        Width = 360
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NOME_EMPRESA'
      end
      object ppCnpjEmpresaRCT: TQRDBText
        Left = 600
        Top = 34
        Width = 118
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CNPJ_EMPRESA'
      end
      object ppRotuloCTe1RCT: TQRLabel
        Left = 0
        Top = 62
        Width = 56
        Height = 16
        Caption = 'Número:'
        Font.Style = [fsBold]
      end
      object ppCTe1RCT: TQRDBText
        Left = 58
        Top = 62
        Width = 80
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NUMERO_DOCUMENTO'
      end
      object ppRotuloCTe2RCT: TQRLabel
        Left = 170
        Top = 62
        Width = 56
        Height = 16
        Caption = 'Série:'
        Font.Style = [fsBold]
      end
      object ppCTe2RCT: TQRDBText
        Left = 228
        Top = 62
        Width = 40
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'SERIE'
      end
      object ppRotuloCTe3RCT: TQRLabel
        Left = 260
        Top = 62
        Width = 56
        Height = 16
        Caption = 'Modelo:'
        Font.Style = [fsBold]
      end
      object ppCTe3RCT: TQRDBText
        Left = 318
        Top = 62
        Width = 40
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'MODELO'
      end
      object ppRotuloCTe4RCT: TQRLabel
        Left = 360
        Top = 62
        Width = 56
        Height = 16
        Caption = 'Emissão:'
        Font.Style = [fsBold]
      end
      object ppCTe4RCT: TQRDBText
        Left = 418
        Top = 62
        Width = 140
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DATA_EMISSAO'
      end
      object ppRotuloCTe5RCT: TQRLabel
        Left = 560
        Top = 62
        Width = 56
        Height = 16
        Caption = 'Situação:'
        Font.Style = [fsBold]
      end
      object ppCTe5RCT: TQRDBText
        Left = 618
        Top = 62
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'SITUACAO_NOTA'
      end
      object ppRotuloCTe6RCT: TQRLabel
        Left = 0
        Top = 80
        Width = 56
        Height = 16
        Caption = 'Chave:'
        Font.Style = [fsBold]
      end
      object ppCTe6RCT: TQRDBText
        Left = 58
        Top = 80
        Width = 300
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CHAVE_ACESSO'
      end
      object ppRotuloCTe7RCT: TQRLabel
        Left = 400
        Top = 80
        Width = 56
        Height = 16
        Caption = 'CFOP:'
        Font.Style = [fsBold]
      end
      object ppCTe7RCT: TQRDBText
        Left = 458
        Top = 80
        Width = 40
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CFOP'
      end
      object ppRotuloCTe8RCT: TQRLabel
        Left = 500
        Top = 80
        Width = 56
        Height = 16
        Caption = 'Natureza:'
        Font.Style = [fsBold]
      end
      object ppCTe8RCT: TQRDBText
        Left = 558
        Top = 80
        Width = 160
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NATUREZA_OPERACAO'
      end
      object ppRotuloCTe9RCT: TQRLabel
        Left = 0
        Top = 96
        Width = 56
        Height = 16
        Caption = 'Início:'
        Font.Style = [fsBold]
      end
      object ppCTe9RCT: TQRDBText
        Left = 58
        Top = 96
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'ORIGEM_PRESTACAO'
      end
      object ppRotuloCTe10RCT: TQRLabel
        Left = 360
        Top = 96
        Width = 56
        Height = 16
        Caption = 'Término:'
        Font.Style = [fsBold]
      end
      object ppCTe10RCT: TQRDBText
        Left = 418
        Top = 96
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DESTINO_PRESTACAO'
      end
    end
    object ppDetailBand15: TQRBand
      BandType = rbDetail
      Height = 320
      object ppRotuloParte1RCT: TQRLabel
        Left = 0
        Top = 0
        Width = 88
        Height = 16
        Caption = 'Remetente:'
        Font.Style = [fsBold]
      end
      object ppParte1RCT: TQRDBText
        Left = 90
        Top = 0
        Width = 400
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'REMETENTE'
      end
      object ppParteCnpj1RCT: TQRDBText
        Left = 560
        Top = 0
        Width = 158
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'REM_CNPJ_CPF'
      end
      object ppRotuloParte2RCT: TQRLabel
        Left = 0
        Top = 20
        Width = 88
        Height = 16
        Caption = 'Destinatário:'
        Font.Style = [fsBold]
      end
      object ppParte2RCT: TQRDBText
        Left = 90
        Top = 20
        Width = 400
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DESTINATARIO'
      end
      object ppParteCnpj2RCT: TQRDBText
        Left = 560
        Top = 20
        Width = 158
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DEST_CNPJ_CPF'
      end
      object ppRotuloParte3RCT: TQRLabel
        Left = 0
        Top = 40
        Width = 88
        Height = 16
        Caption = 'Tomador:'
        Font.Style = [fsBold]
      end
      object ppParte3RCT: TQRDBText
        Left = 90
        Top = 40
        Width = 400
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'TOMADOR'
      end
      object ppParteCnpj3RCT: TQRDBText
        Left = 560
        Top = 40
        Width = 158
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'TOMADOR_CNPJ'
      end
      object ppRotuloValor1RCT: TQRLabel
        Left = 0
        Top = 60
        Width = 72
        Height = 16
        Caption = 'Base ICMS:'
        Font.Style = [fsBold]
      end
      object ppValor1RCT: TQRDBText
        Left = 74
        Top = 60
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'ICMS_BASE_CALCULO'
        Alignment = taRightJustify
      end
      object ppRotuloValor2RCT: TQRLabel
        Left = 180
        Top = 60
        Width = 72
        Height = 16
        Caption = 'Alíquota:'
        Font.Style = [fsBold]
      end
      object ppValor2RCT: TQRDBText
        Left = 254
        Top = 60
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'ICMS_ALIQUOTA'
        Alignment = taRightJustify
      end
      object ppRotuloValor3RCT: TQRLabel
        Left = 360
        Top = 60
        Width = 72
        Height = 16
        Caption = 'Redução:'
        Font.Style = [fsBold]
      end
      object ppValor3RCT: TQRDBText
        Left = 434
        Top = 60
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'ICMS_ALIQUOTA_REDUCAO'
        Alignment = taRightJustify
      end
      object ppRotuloValor4RCT: TQRLabel
        Left = 540
        Top = 60
        Width = 72
        Height = 16
        Caption = 'ICMS:'
        Font.Style = [fsBold]
      end
      object ppValor4RCT: TQRDBText
        Left = 614
        Top = 60
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'ICMS_VALOR'
        Alignment = taRightJustify
      end
      object ppRotuloValor5RCT: TQRLabel
        Left = 0
        Top = 82
        Width = 72
        Height = 16
        Caption = 'Carga:'
        Font.Style = [fsBold]
      end
      object ppValor5RCT: TQRDBText
        Left = 74
        Top = 82
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'VALOR_TOTAL_CARGA'
        Alignment = taRightJustify
      end
      object ppRotuloValor6RCT: TQRLabel
        Left = 180
        Top = 82
        Width = 72
        Height = 16
        Caption = 'Substituído:'
        Font.Style = [fsBold]
      end
      object ppValor6RCT: TQRDBText
        Left = 254
        Top = 82
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CTESUB_VALOR_DOCUMENTO'
        Alignment = taRightJustify
      end
      object ppRotuloValor7RCT: TQRLabel
        Left = 360
        Top = 82
        Width = 72
        Height = 16
        Caption = 'A Receber:'
        Font.Style = [fsBold]
      end
      object ppValor7RCT: TQRDBText
        Left = 434
        Top = 82
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'VALOR_PRESTACAO_SERV_RECEBER'
        Alignment = taRightJustify
      end
      object ppRotuloValor8RCT: TQRLabel
        Left = 540
        Top = 82
        Width = 72
        Height = 16
        Caption = 'Prestação:'
        Font.Style = [fsBold]
      end
      object ppValor8RCT: TQRDBText
        Left = 614
        Top = 82
        Width = 100
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'VALOR_PREST_SERVICO_TOTAL'
        Alignment = taRightJustify
      end
      object ppRotuloDado1RCT: TQRLabel
        Left = 0
        Top = 104
        Width = 88
        Height = 16
        Caption = 'Endereço:'
        Font.Style = [fsBold]
      end
      object ppDado1RCT: TQRDBText
        Left = 90
        Top = 104
        Width = 620
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'LOGRADOURO_EMPRESA'
      end
      object ppRotuloDado2RCT: TQRLabel
        Left = 0
        Top = 122
        Width = 88
        Height = 16
        Caption = 'Fone:'
        Font.Style = [fsBold]
      end
      object ppDado2RCT: TQRDBText
        Left = 90
        Top = 122
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'FONE_EMPRESA'
      end
      object ppRotuloDado3RCT: TQRLabel
        Left = 360
        Top = 122
        Width = 100
        Height = 16
        Caption = 'CEP:'
        Font.Style = [fsBold]
      end
      object ppDado3RCT: TQRDBText
        Left = 462
        Top = 122
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CEP_EMPRESA'
      end
      object ppRotuloDado4RCT: TQRLabel
        Left = 0
        Top = 140
        Width = 88
        Height = 16
        Caption = 'Tipo:'
        Font.Style = [fsBold]
      end
      object ppDado4RCT: TQRDBText
        Left = 90
        Top = 140
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DESCRICAO_TIPO_CTE'
      end
      object ppRotuloDado5RCT: TQRLabel
        Left = 360
        Top = 140
        Width = 100
        Height = 16
        Caption = 'Serviço:'
        Font.Style = [fsBold]
      end
      object ppDado5RCT: TQRDBText
        Left = 462
        Top = 140
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DESCRICAO_TIPO_SERVICO'
      end
      object ppRotuloDado6RCT: TQRLabel
        Left = 0
        Top = 158
        Width = 88
        Height = 16
        Caption = 'Pagamento:'
        Font.Style = [fsBold]
      end
      object ppDado6RCT: TQRDBText
        Left = 90
        Top = 158
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DESCRICAO_PAGAMENTO'
      end
      object ppRotuloDado7RCT: TQRLabel
        Left = 360
        Top = 158
        Width = 100
        Height = 16
        Caption = 'Modo:'
        Font.Style = [fsBold]
      end
      object ppDado7RCT: TQRDBText
        Left = 462
        Top = 158
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'MODO'
      end
      object ppRotuloDado8RCT: TQRLabel
        Left = 0
        Top = 176
        Width = 88
        Height = 16
        Caption = 'Protocolo:'
        Font.Style = [fsBold]
      end
      object ppDado8RCT: TQRDBText
        Left = 90
        Top = 176
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'PROTOCOLO'
      end
      object ppRotuloDado9RCT: TQRLabel
        Left = 360
        Top = 176
        Width = 100
        Height = 16
        Caption = 'Cancelamento:'
        Font.Style = [fsBold]
      end
      object ppDado9RCT: TQRDBText
        Left = 462
        Top = 176
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'PROTOCOLO_CANCELAMENTO'
      end
      object ppRotuloDado10RCT: TQRLabel
        Left = 0
        Top = 194
        Width = 88
        Height = 16
        Caption = 'CST:'
        Font.Style = [fsBold]
      end
      object ppDado10RCT: TQRDBText
        Left = 90
        Top = 194
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'DESCRICAO_CST_ICMS'
      end
      object ppRotuloDado11RCT: TQRLabel
        Left = 360
        Top = 194
        Width = 100
        Height = 16
        Caption = 'ICMS ST:'
        Font.Style = [fsBold]
      end
      object ppDado11RCT: TQRDBText
        Left = 462
        Top = 194
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'VALOR_ICMS_ST'
      end
      object ppRotuloDado12RCT: TQRLabel
        Left = 0
        Top = 212
        Width = 88
        Height = 16
        Caption = 'Lotação:'
        Font.Style = [fsBold]
      end
      object ppDado12RCT: TQRDBText
        Left = 90
        Top = 212
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'MRODO_LOTACAO'
      end
      object ppRotuloDado13RCT: TQRLabel
        Left = 360
        Top = 212
        Width = 100
        Height = 16
        Caption = 'Seguradora:'
        Font.Style = [fsBold]
      end
      object ppDado13RCT: TQRDBText
        Left = 462
        Top = 212
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NOME_SEGURADORA'
      end
      object ppRotuloDado14RCT: TQRLabel
        Left = 0
        Top = 230
        Width = 88
        Height = 16
        Caption = 'Responsável:'
        Font.Style = [fsBold]
      end
      object ppDado14RCT: TQRDBText
        Left = 90
        Top = 230
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'RESPONSAVEL'
      end
      object ppRotuloDado15RCT: TQRLabel
        Left = 360
        Top = 230
        Width = 100
        Height = 16
        Caption = 'Apólice:'
        Font.Style = [fsBold]
      end
      object ppDado15RCT: TQRDBText
        Left = 462
        Top = 230
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NUMERO_APOLICE'
      end
      object ppRotuloDado16RCT: TQRLabel
        Left = 0
        Top = 248
        Width = 88
        Height = 16
        Caption = 'Averbação:'
        Font.Style = [fsBold]
      end
      object ppDado16RCT: TQRDBText
        Left = 90
        Top = 248
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NUMERO_AVERBACAO'
      end
      object ppRotuloDado17RCT: TQRLabel
        Left = 360
        Top = 248
        Width = 100
        Height = 16
        Caption = 'Medida:'
        Font.Style = [fsBold]
      end
      object ppDado17RCT: TQRDBText
        Left = 462
        Top = 248
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'TPMED'
      end
      object ppRotuloDado18RCT: TQRLabel
        Left = 0
        Top = 266
        Width = 88
        Height = 16
        Caption = 'Quantidade:'
        Font.Style = [fsBold]
      end
      object ppDado18RCT: TQRDBText
        Left = 90
        Top = 266
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'Q_CARGA'
      end
      object ppRotuloDado19RCT: TQRLabel
        Left = 360
        Top = 266
        Width = 100
        Height = 16
        Caption = 'Pedágio:'
        Font.Style = [fsBold]
      end
      object ppDado19RCT: TQRDBText
        Left = 462
        Top = 266
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CNPJ_FORNECEDOR'
      end
      object ppRotuloDado20RCT: TQRLabel
        Left = 0
        Top = 284
        Width = 88
        Height = 16
        Caption = 'Comprovante:'
        Font.Style = [fsBold]
      end
      object ppDado20RCT: TQRDBText
        Left = 90
        Top = 284
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NUMERO_COMPROVANTE'
      end
      object ppRotuloDado21RCT: TQRLabel
        Left = 360
        Top = 284
        Width = 100
        Height = 16
        Caption = 'Pagador:'
        Font.Style = [fsBold]
      end
      object ppDado21RCT: TQRDBText
        Left = 462
        Top = 284
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CNPJ_RESPONSAVEL'
      end
      object ppRotuloDado22RCT: TQRLabel
        Left = 0
        Top = 302
        Width = 88
        Height = 16
        Caption = 'Motorista:'
        Font.Style = [fsBold]
      end
      object ppDado22RCT: TQRDBText
        Left = 90
        Top = 302
        Width = 260
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'NOME_MOTORISTA'
      end
      object ppRotuloDado23RCT: TQRLabel
        Left = 360
        Top = 302
        Width = 100
        Height = 16
        Caption = 'CPF:'
        Font.Style = [fsBold]
      end
      object ppDado23RCT: TQRDBText
        Left = 462
        Top = 302
        Width = 250
        Height = 16
        DataSet = Q_DacteConferencia
        DataField = 'CPF_MOTORISTA'
      end
    end
    object ppSubTransportadorRCT: TQRSubDetail
      object ppTransportadorRCT: TQuickRep
        DataSet = Q_DacteTransportador
        object ppTituloppTransportadorRCT: TQRBand
          BandType = rbTitle
          Height = 20
          object ppColunappTransportadorRCT1: TQRLabel
            Left = 0
            Top = 2
            Width = 80
            Height = 16
            Caption = 'Veículo'
            Font.Style = [fsBold]
          end
          object ppColunappTransportadorRCT2: TQRLabel
            Left = 90
            Top = 2
            Width = 120
            Height = 16
            Caption = 'Rodado'
            Font.Style = [fsBold]
          end
          object ppColunappTransportadorRCT3: TQRLabel
            Left = 220
            Top = 2
            Width = 90
            Height = 16
            Caption = 'Placa'
            Font.Style = [fsBold]
          end
          object ppColunappTransportadorRCT4: TQRLabel
            Left = 320
            Top = 2
            Width = 40
            Height = 16
            Caption = 'UF'
            Font.Style = [fsBold]
          end
          object ppColunappTransportadorRCT5: TQRLabel
            Left = 370
            Top = 2
            Width = 100
            Height = 16
            Caption = 'RNTRC'
            Font.Style = [fsBold]
          end
        end
        object ppDetailTransportadorRCT: TQRBand
          BandType = rbDetail
          Height = 18
          object ppVeiculo1RCT: TQRDBText
            Left = 0
            Top = 1
            Width = 80
            Height = 16
            DataSet = Q_DacteTransportador
            DataField = 'TIPO_VEICULO'
          end
          object ppVeiculo2RCT: TQRDBText
            Left = 90
            Top = 1
            Width = 120
            Height = 16
            DataSet = Q_DacteTransportador
            DataField = 'RODADO'
          end
          object ppVeiculo3RCT: TQRDBText
            Left = 220
            Top = 1
            Width = 90
            Height = 16
            DataSet = Q_DacteTransportador
            DataField = 'PLACA'
          end
          object ppVeiculo4RCT: TQRDBText
            Left = 320
            Top = 1
            Width = 40
            Height = 16
            DataSet = Q_DacteTransportador
            DataField = 'UF'
          end
          object ppVeiculo5RCT: TQRDBText
            Left = 370
            Top = 1
            Width = 100
            Height = 16
            DataSet = Q_DacteTransportador
            DataField = 'RNTRC'
          end
        end
      end
    end
    object ppSubDocumentosRCT: TQRSubDetail
      object ppDocumentosRCT: TQuickRep
        DataSet = Q_DocDacte
        object ppTituloppDocumentosRCT: TQRBand
          BandType = rbTitle
          Height = 20
          object ppColunappDocumentosRCT1: TQRLabel
            Left = 0
            Top = 2
            Width = 300
            Height = 16
            Caption = 'Documentos Transportados'
            Font.Style = [fsBold]
          end
          object ppColunappDocumentosRCT2: TQRLabel
            Left = 420
            Top = 2
            Width = 160
            Height = 16
            Caption = 'CNPJ Retirada'
            Font.Style = [fsBold]
          end
        end
        object ppDetailBand16: TQRBand
          BandType = rbDetail
          Height = 18
          object ppDBDocumentoDescricaoRCT: TQRDBText
            Left = 0
            Top = 1
            Width = 300
            Height = 16
            DataSet = Q_DocDacte
            DataField = 'DESC_NF'
          end
          object ppDBChaveRCT: TQRDBText
            Left = 0
            Top = 1
            Width = 418
            Height = 16
            DataSet = Q_DocDacte
            DataField = 'DESC_DOC_NFE'
          end
          object ppDBcpfEmitenteRCT: TQRDBText
            Left = 420
            Top = 1
            Width = 160
            Height = 16
            DataSet = Q_DocDacte
            DataField = 'RETIRADA_CNPJ'
          end
        end
      end
    end
    object ppSubServicosRCT: TQRSubDetail
      object ppServicosRCT: TQuickRep
        DataSet = Q_ServicoDacte
        object ppTituloppServicosRCT: TQRBand
          BandType = rbTitle
          Height = 20
          object ppColunappServicosRCT1: TQRLabel
            Left = 0
            Top = 2
            Width = 300
            Height = 16
            Caption = 'Componentes do Serviço'
            Font.Style = [fsBold]
          end
          object ppColunappServicosRCT2: TQRLabel
            Left = 420
            Top = 2
            Width = 120
            Height = 16
            Caption = 'Valor'
            Font.Style = [fsBold]
          end
        end
        object ppDetailServicoRCT: TQRBand
          BandType = rbDetail
          Height = 18
          object ppServico1RCT: TQRDBText
            Left = 0
            Top = 1
            Width = 300
            Height = 16
            DataSet = Q_ServicoDacte
            DataField = 'DESCRICAO_TIPO_DESPESA'
          end
          object ppServico2RCT: TQRDBText
            Left = 420
            Top = 1
            Width = 120
            Height = 16
            DataSet = Q_ServicoDacte
            DataField = 'VALOR'
          end
        end
      end
    end
    object ppFooterBandRCT: TQRBand
      BandType = rbPageFooter
      Height = 20
      object ppPaginaRCT: TQRSysData
        Left = 600
        Top = 2
        Width = 118
        Height = 16
        Alignment = taRightJustify
        Data = qrsPageNumber
      end
    end
  end
end
